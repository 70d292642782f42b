#pragma once

// Finding, closing and waiting for the program's window on the X display a test runs under.
// Declared without the X headers, whose macros (Status, None) break Qt's and GoogleTest's headers.

#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <optional>
#include <string>

struct _XDisplay;

namespace x11 {

using Window = unsigned long; // the X headers' XID
using DisplayPtr = std::unique_ptr<_XDisplay, int (*)(_XDisplay*)>;

// The display the test runs under; empty when there is none.
DisplayPtr openDisplay();

// A mapped top-level window titled `title`, or nothing.
std::optional<Window> findWindow(_XDisplay* display, const std::string& title);
// How many mapped top-level windows are titled `title`.
int countWindows(_XDisplay* display, const std::string& title);

// The window's area on the screen: x, y, width, height.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Area&) const = default;
};
std::optional<Area> areaOf(_XDisplay* display, Window window);
// Moves and resizes the window as a user's drag would, with no window manager in between.
void moveResize(_XDisplay* display, Window window, const Area& area);

// Asks the window to close the way a window manager's close button does.
void requestClose(_XDisplay* display, Window window);

} // namespace x11

template <typename Condition>
bool waitUntil(Condition condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QThread::msleep(20);
    }
    return true;
}
