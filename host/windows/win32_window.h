#pragma once

// The host's top-level window: a plain overlapped window holding one content child, sized for the
// DPI of its monitor, with a title bar that follows the system's app mode. Knows nothing of the UI
// engine; EngineWindow derives from it and supplies the content.

#include <string>
#include <windows.h>

class Win32Window {
public:
    struct Point {
        int x;
        int y;
    };
    struct Size {
        int width;
        int height;
    };

    Win32Window();
    virtual ~Win32Window();

    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window hidden; `origin` and `size` are logical (96 DPI) units, scaled here by the
    // DPI of the monitor nearest to `origin`. False when the window could not be created or
    // OnCreated failed.
    bool Create(const std::wstring& title, const Point& origin, const Size& size);

    bool Show();

    // Destroys the window, if any, and unregisters the window class once no window object is
    // left.
    void Destroy();

    // Adopts `content` as the child that fills the client area and holds the keyboard focus.
    void SetContent(HWND content);

    // Whether destroying the window ends the message loop.
    void SetQuitOnClose(bool quitOnClose);

    RECT ClientArea();

    HWND GetHandle() const { return _windowHandle; }

    // Sets the title bar of `window` dark or light from the user's AppsUseLightTheme value; leaves
    // it alone when the value is missing.
    static void ApplySystemTheme(HWND window);

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool OnCreated();
    virtual void OnDestroying();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    bool _quitOnClose = false;
    HWND _windowHandle = nullptr;
    HWND _childContent = nullptr;
};

namespace win32_window_detail {
// The title-bar attribute call, a variable so that tests can see what would reach the desktop
// window manager (Wine does not keep the attribute).
using SetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
extern SetWindowAttributeFunction setWindowAttribute;
} // namespace win32_window_detail
