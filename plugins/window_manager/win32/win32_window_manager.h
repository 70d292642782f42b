#pragma once

// The window manager plug-in's Win32 side: sizes, centres, limits, titles, shows and focuses the
// host's top-level window, which holds the engine's view as its child. Free of toolkit types, so
// that any engine's side of the plug-in can forward to it.

#include "engine/top_level_messages.h"

#include <optional>
#include <string>
#include <windows.h>

class Win32WindowManager {
public:
    // Logical (96 DPI) units of the client area, where the view lives, so that the application
    // gets the size it asked for as on the other platforms.
    struct Size {
        int width = 0;
        int height = 0;
    };

    // The background colour is not among these: the view paints the whole client area, so the
    // colour belongs to the view's side of the plug-in, and the top-level window never shows one.
    struct ReadyToShowOptions {
        Size size;
        bool centre = false;
        Size minimumSize; // a dimension of 0 or less has no limit
        bool skipTaskbar = false;
        std::string title; // UTF-8
    };

    explicit Win32WindowManager(HWND window);

    HWND GetHandle() const { return _window; }

    // Applies the options: the normal title bar, the taskbar entry, out of full screen, maximised
    // or minimised (a hidden window stays hidden), the minimum size, the size, centred in the
    // work area of the monitor holding the pointer (the primary one when none does), and the
    // title. False when the window is gone.
    bool ReadyToShow(const ReadyToShowOptions& options);

    // Shows the window; one that the user has closed (destroyed) is not brought back. False when
    // the window is gone.
    bool Show();

    // Brings the window to the foreground with the keyboard focus in its content. False when the
    // window is gone or the system refused the foreground.
    bool Focus();

    // Answers WM_GETMINMAXINFO for the window with the minimum size; other messages, other
    // windows and a window without a minimum are not handled.
    std::optional<LRESULT> HandleTopLevelMessage(HWND window, UINT message, WPARAM wparam,
                                                 LPARAM lparam) const;

    // HandleTopLevelMessage as the engine's delegate; valid as long as this object.
    engine::TopLevelMessageDelegate MessageDelegate() const;

private:
    HWND _window;
    Size _minimumSize;
};
