#include "native_window.h"

#include <QWindow>

namespace engine {

std::uintptr_t nativeHandleOf(QWindow* view) {
    return reinterpret_cast<std::uintptr_t>(view);
}

// There is no host window here: the view is a top-level window of its own.
std::uintptr_t topLevelHandleOf(QWindow* view) {
    QWindow* window = view;
    while (window->parent())
        window = window->parent();
    return reinterpret_cast<std::uintptr_t>(window);
}

std::unique_ptr<QWindow> joinHostWindow(QWindow*) {
    return nullptr;
}

} // namespace engine
