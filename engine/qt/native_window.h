#pragma once

// How a host knows the view's window, which differs by platform: the Linux host works with Qt's
// window object itself, while the Win32 host adopts the view's HWND as a child of its own window.

#include <cstdint>

class QWindow;

namespace engine {

// The handle a host adopts as the view's window.
std::uintptr_t nativeHandleOf(QWindow* view);

// The top-level window that holds `view`, in the same kind of handle.
std::uintptr_t topLevelHandleOf(QWindow* view);

} // namespace engine
