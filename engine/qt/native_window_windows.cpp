#include "native_window.h"

#include <QWindow>

#include <windows.h>

namespace engine {

std::uintptr_t nativeHandleOf(QWindow* view) {
    return static_cast<std::uintptr_t>(view->winId());
}

// The host adopts the view's window as a child of its own, which Qt does not know of.
std::uintptr_t topLevelHandleOf(QWindow* view) {
    return reinterpret_cast<std::uintptr_t>(
        GetAncestor(reinterpret_cast<HWND>(view->winId()), GA_ROOT));
}

} // namespace engine
