#pragma once

// How a host knows the view's window, which differs by platform: the Linux host works with Qt's
// window object itself, while the Win32 host adopts the view's HWND as a child of its own window.

#include <cstdint>
#include <memory>

class QWindow;

namespace engine {

// The handle a host adopts as the view's window.
std::uintptr_t nativeHandleOf(QWindow* view);

// The top-level window that holds `view`, in the same kind of handle.
std::uintptr_t topLevelHandleOf(QWindow* view);

// Once a host has made the view's native window a child of its own, tells Qt so and shows the
// view inside it: a window Qt believes hidden and top-level is never exposed, so it never draws.
// Returns Qt's stand-in for the host's window, which must outlive the view; null while the view
// has no host window, or where the view is its own top-level window.
std::unique_ptr<QWindow> joinHostWindow(QWindow* view);

} // namespace engine
