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
    // Qt changes a window's styles to a child's only when it sees the parent change; after the
    // host's own SetParent it would keep the caption and frame of a top-level window. So the
    // window goes back to the desktop for a moment (it is hidden) and Qt re-parents it.
    SetParent(child, nullptr);
    // Qt measured the caption and borders of the top-level window and would go on subtracting
    // them from every size the child is given: its content would end that much short of the
    // window's bottom and right edges, out of reach of clicks there. Made frameless for the move,
    // it forgets them.
    const Qt::WindowFlags flags = view->flags();
    view->setFlags(flags | Qt::FramelessWindowHint);
    // Qt then gives its window the child style and keeps the host's handle as its parent; the
    // view is exposed, and draws, whenever the host's window is shown.
    view->setParent(frame.get());
    // A frameless window with an alpha channel is made layered, and a layered child draws
    // nothing; as a child it needs no such hint.
    view->setFlags(flags);
    view->show();
    // Qt sets the size, so that its geometry is the native window's; the host's client area is in
    // physical pixels, the view's geometry in logical ones.
    RECT area{};
    GetClientRect(host, &area);
    const qreal ratio = view->devicePixelRatio();
    view->setGeometry(0, 0, qRound((area.right - area.left) / ratio),
                      qRound((area.bottom - area.top) / ratio));
    return frame;
}

} // namespace engine
