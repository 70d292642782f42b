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
