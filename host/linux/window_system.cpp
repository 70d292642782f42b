#include "window_system.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <wayland-client.h>

namespace {

bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

// Whether the compositor announces a seat (a set of input devices). Asked on a connection of its
// own, closed at once; a compositor that cannot be reached has no seat to speak of either.
bool compositorHasSeat() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener{
        .global =
            [](void* found, wl_registry*, uint32_t, const char* interface, uint32_t) {
                if (std::strcmp(interface, wl_seat_interface.name) == 0)
                    *static_cast<bool*>(found) = true;
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &seat);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return seat;
}

} // namespace

void chooseWindowSystem() {
    // Qt alone would go through XWayland on some Wayland desktops; "xcb" after "wayland" is the
    // fallback when the Wayland plug-in (qt6-wayland) is not installed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && waylandSession())
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("wayland") ||
        !qEnvironmentVariableIsEmpty("QT_IM_MODULE"))
        return;
    // Qt's Wayland text-input context (chosen when QT_IM_MODULE is empty and the compositor offers
    // text input) answers every text item's question for the input direction from the first seat,
    // and crashes on a compositor without one (a headless or kiosk compositor). Without a seat
    // there is no keyboard to type with, so the window does without an input method context.
    if (!compositorHasSeat())
        qputenv("QT_IM_MODULE", "none");
}
