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

std::unique_ptr<QWindow> joinHostWindow(QWindow* view) {
    const auto child = reinterpret_cast<HWND>(view->winId());
    const HWND host = GetAncestor(child, GA_PARENT);
    if (host == nullptr || host == GetDesktopWindow() || view->parent() != nullptr)
        return nullptr;
    std::unique_ptr<QWindow> frame(QWindow::fromWinId(reinterpret_cast<WId>(host)));
    // Qt gives its window the child style and keeps the host's handle as its parent; the view is
    // then exposed, and draws, whenever the host's window is shown.
    view->setParent(frame.get());
    view->setPosition(0, 0);
    view->show();
    return frame;
}

} // namespace engine
