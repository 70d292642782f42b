/*
 * Finds, measures, moves and closes top-level windows on the test's X display. windowsTitled lists
 * the root window's direct children that are viewable and whose name equals the title; findWindow
 * takes the first of that list and countWindows its length. areaOf and moveResize work in root
 * coordinates, and moveResize and requestClose flush at once so the server sees each request
 * before the test starts waiting.
 */
#include "x11_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <vector>

namespace x11 {

namespace {

std::optional<std::string> windowName(Display* display, Window window) {
    char* name = nullptr;
    // A window without a name yields nothing, which never equals any title, so unnamed windows are
    // skipped.
    if (!XFetchName(display, window, &name) || !name)
        return std::nullopt;
    std::string text(name);
    XFree(name);
    return text;
}

} // namespace

DisplayPtr openDisplay() {
    // A failed XOpenDisplay gives a null pointer, so the DisplayPtr tests false.
    return DisplayPtr(XOpenDisplay(nullptr), &XCloseDisplay);
}

namespace {

// The mapped top-level windows titled `title`, in stacking order.
std::vector<Window> windowsTitled(Display* display, const std::string& title) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // XQueryTree lists children bottom-most first, so findWindow picks the lowest matching window.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return {};
    std::vector<Window> found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (windowName(display, children[i]) == title &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            found.push_back(children[i]);
    }
    XFree(children);
    return found;
}

} // namespace

std::optional<Window> findWindow(Display* display, const std::string& title) {
    const std::vector<Window> found = windowsTitled(display, title);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

int countWindows(Display* display, const std::string& title) {
    return int(windowsTitled(display, title).size());
}

std::optional<Area> areaOf(Display* display, Window window) {
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return Area{x, y, attributes.width, attributes.height};
}

void moveResize(Display* display, Window window, const Area& area) {
    XMoveResizeWindow(display, window, area.x, area.y, unsigned(area.width), unsigned(area.height));
    XFlush(display);
}

void requestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the message goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace x11
