#include "win32_window_manager.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr UINT kBaseDpi = 96;

UINT WindowDpi(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    return dpi != 0 ? dpi : kBaseDpi;
}

int Scale(int logical, UINT dpi) {
    return MulDiv(logical, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

// The outer size of the window for a client area of `client` physical pixels, with its current
// frame.
SIZE OuterSize(HWND window, SIZE client, UINT dpi) {
    RECT rect{0, 0, client.cx, client.cy};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    AdjustWindowRectExForDpi(&rect, style & ~(WS_MINIMIZE | WS_MAXIMIZE), FALSE, exStyle, dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The normal title bar and frame (out of a full-screen popup), and the taskbar entry. Both come
// before any sizing, since they change the frame around the client area.
void ApplyFrame(HWND window, bool skipTaskbar) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const LONG_PTR framed = (style & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_OVERLAPPEDWINDOW;
    const LONG_PTR entry = (exStyle & ~static_cast<LONG_PTR>(WS_EX_TOOLWINDOW | WS_EX_APPWINDOW)) |
                           (skipTaskbar ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW);
    if (framed == style && entry == exStyle)
        return;
    // The taskbar reads the entry when a window is shown, so a visible window is shown again
    // when it gains or loses one. An unowned window, as the host's is, has one unless it is a
    // tool window that does not ask for one.
    const bool hadEntry = (exStyle & WS_EX_APPWINDOW) != 0 || (exStyle & WS_EX_TOOLWINDOW) == 0;
    const bool showAgain = hadEntry == skipTaskbar && IsWindowVisible(window);
    if (showAgain)
        ShowWindow(window, SW_HIDE);
    SetWindowLongPtrW(window, GWL_STYLE, framed);
    SetWindowLongPtrW(window, GWL_EXSTYLE, entry);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (showAgain)
        ShowWindow(window, SW_SHOWNA);
}

void Restore(HWND window) {
    if (!IsIconic(window) && !IsZoomed(window))
        return;
    if (IsWindowVisible(window)) {
        ShowWindow(window, SW_RESTORE);
        return;
    }
    // A hidden window is restored only by showing it (its style does not let go of the
    // minimised state), so it is hidden again at once, before the message loop gets to paint
    // anything in it.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    ShowWindow(window, SW_HIDE);
}

// The work area of the monitor holding the pointer; the primary monitor's when none does, or
// when the pointer cannot be read (the origin lies on the primary monitor).
RECT WorkAreaUnderCursor() {
    POINT cursor{};
    GetCursorPos(&cursor);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

// A window larger than the area keeps its title bar within reach, at the area's top left.
POINT CentredIn(const RECT& area, SIZE size) {
    return {std::max(area.left, area.left + (area.right - area.left - size.cx) / 2),
            std::max(area.top, area.top + (area.bottom - area.top - size.cy) / 2)};
}

std::wstring Widen(const std::string& text) {
    if (text.empty())
        return {};
    const int units = static_cast<int>(text.size());
    // Invalid sequences become U+FFFD rather than losing the whole title.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), units, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), units, wide.data(), length);
    return wide;
}

} // namespace

Win32WindowManager::Win32WindowManager(HWND window)
    : _window(window) {}

bool Win32WindowManager::ReadyToShow(const ReadyToShowOptions& options) {
    if (!IsWindow(_window))
        return false;
    ApplyFrame(_window, options.skipTaskbar);
    Restore(_window);

    // Before sizing, which the system checks against the minimum: an older, larger one would
    // hold the window above the size asked for.
    _minimumSize = options.minimumSize;

    const UINT dpi = WindowDpi(_window);
    RECT current{};
    GetWindowRect(_window, &current);
    SIZE outer{current.right - current.left, current.bottom - current.top};
    if (options.size.width > 0 && options.size.height > 0)
        outer = OuterSize(_window,
                          {Scale(options.size.width, dpi), Scale(options.size.height, dpi)}, dpi);
    const POINT origin =
        options.centre ? CentredIn(WorkAreaUnderCursor(), outer) : POINT{current.left, current.top};
    SetWindowPos(_window, nullptr, origin.x, origin.y, outer.cx, outer.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    SetWindowTextW(_window, Widen(options.title).c_str());
    return true;
}

bool Win32WindowManager::Show() {
    if (!IsWindow(_window))
        return false;
    ShowWindow(_window, SW_SHOW);
    return true;
}

bool Win32WindowManager::Focus() {
    if (!IsWindow(_window))
        return false;
    SetForegroundWindow(_window);
    // Keys belong to the view, the window's child. Activation puts the focus there, but a window
    // that was active already is not activated again.
    if (!IsChild(_window, GetFocus())) {
        const HWND content = GetWindow(_window, GW_CHILD);
        SetFocus(content != nullptr ? content : _window);
    }
    return GetForegroundWindow() == _window;
}

std::optional<LRESULT> Win32WindowManager::HandleTopLevelMessage(HWND window, UINT message, WPARAM,
                                                                 LPARAM lparam) const {
    if (message != WM_GETMINMAXINFO || window != _window ||
        (_minimumSize.width <= 0 && _minimumSize.height <= 0))
        return std::nullopt;
    const UINT dpi = WindowDpi(window);
    const SIZE least = OuterSize(
        window,
        {Scale(std::max(_minimumSize.width, 0), dpi), Scale(std::max(_minimumSize.height, 0), dpi)},
        dpi);
    // The system's own minimum (room for the title bar's buttons) still holds.
    auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
    if (_minimumSize.width > 0)
        info->ptMinTrackSize.x = std::max(info->ptMinTrackSize.x, least.cx);
    if (_minimumSize.height > 0)
        info->ptMinTrackSize.y = std::max(info->ptMinTrackSize.y, least.cy);
    return 0;
}

engine::TopLevelMessageDelegate Win32WindowManager::MessageDelegate() const {
    return [this](std::uintptr_t window, unsigned message, std::uintptr_t wparam,
                  std::intptr_t lparam) {
        return HandleTopLevelMessage(reinterpret_cast<HWND>(window), message,
                                     static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
    };
}
