/*
 * Drives one top-level window per Win32Window object and sends its messages back to that object.
 * Create registers the shared class if needed, scales the logical origin and size by the DPI of
 * the monitor nearest the origin, creates the window hidden, sets the title bar's theme and then
 * calls the OnCreated hook. WindowProc finds the object through the pointer stored in the window's
 * user data at WM_NCCREATE and hands every later message to HandleMessage. A count of live
 * objects, not of open windows, decides when Destroy unregisters the class. The title-bar call
 * goes through a replaceable function pointer.
 */
#include "win32_window.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

namespace win32_window_detail {
// Starts out as the real desktop window manager call; tests swap it for a recorder and restore it
// afterwards.
SetWindowAttributeFunction setWindowAttribute = &DwmSetWindowAttribute;
} // namespace win32_window_detail

namespace {

constexpr wchar_t kWindowClassName[] = L"HOST_RUNNER_WIN32_WINDOW";
constexpr int kIconResourceId = 101;
// Not in every SDK's headers; the value Windows 10 20H1 and later understand.
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr double kBaseDpi = 96.0;

// Raised by each constructor and lowered by each destructor before its Destroy, so it reaches zero
// only inside the last object's destructor.
int activeWindowCount = 0;

// Registered by the first Create of the process and unregistered with the last window object, so
// a window created later registers it again.
class WindowClassRegistry {
public:
    static WindowClassRegistry& Get() {
        // Never freed: windows may still be torn down during static destruction.
        static auto* registry = new WindowClassRegistry;
        return *registry;
    }

    void Register(WNDPROC procedure) {
        // The flag is what stops a second window from registering the class again; it is set even
        // when RegisterClassW fails.
        if (_registered)
            return;
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResourceId));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kWindowClassName;
        // A failed registration shows as a failed CreateWindowExW.
        RegisterClassW(&windowClass);
        _registered = true;
    }

    void Unregister() {
        UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
        // Clearing the flag lets a later Create register the class again.
        _registered = false;
    }

private:
    bool _registered = false;
};

// The monitor's effective DPI; 96 when the system cannot tell.
unsigned MonitorDpi(HMONITOR monitor) {
    UINT dpiX = 0;
    UINT dpiY = 0;
    // A failed call, or one that reports 0, falls back to 96, so the scale is 1.0 and logical
    // units pass through unchanged.
    if (SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX != 0)
        return dpiX;
    return static_cast<unsigned>(kBaseDpi);
}

int Scale(int logical, double factor) {
    // Truncates toward zero: at 120 DPI the factor is 1.25, so 10 becomes 12 (from 12.5) and 1280
    // becomes 1600.
    return static_cast<int>(logical * factor);
}

// Lets Windows 10 1607's per-monitor (v1) awareness scale the title bar too; later systems do
// that themselves under v2, and older ones lack the function.
void EnableNonClientScaling(HWND window) {
    // User32 is already mapped in any process that has windows, so this load only adds a
    // reference, and the FreeLibrary below removes it again.
    const HMODULE user32 = LoadLibraryA("User32.dll");
    if (user32 == nullptr)
        return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    const auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr)
        enable(window);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window() {
    ++activeWindowCount;
}

Win32Window::~Win32Window() {
    --activeWindowCount;
    Destroy();
}

bool Win32Window::Create(const std::wstring& title, const Point& origin, const Size& size) {
    // Runs even when there is no window yet, so OnDestroying fires at the start of every Create.
    Destroy();

    WindowClassRegistry::Get().Register(&Win32Window::WindowProc);

    const HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    // For example, 144 DPI gives 1.5, and (10, 10) with 1280 × 720 becomes (15, 15) with 1920 ×
    // 1080.
    const double scale = MonitorDpi(monitor) / kBaseDpi;

    // There is no WS_VISIBLE, so the window stays hidden until Show. Passing `this` as the
    // creation parameter is what lets WindowProc bind the window to this object.
    const HWND window = CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                        Scale(origin.x, scale), Scale(origin.y, scale),
                                        Scale(size.width, scale), Scale(size.height, scale),
                                        nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr)
        return false;

    ApplySystemTheme(window);
    // A false OnCreated leaves the window in place and hidden; the caller has to call Destroy.
    return OnCreated();
}

bool Win32Window::Show() {
    return ShowWindow(_windowHandle, SW_SHOWNORMAL) != 0;
}

void Win32Window::Destroy() {
    OnDestroying();
    if (_windowHandle != nullptr) {
        // The handle is cleared only after DestroyWindow, because WM_DESTROY arrives during that
        // call and clears it first.
        DestroyWindow(_windowHandle);
        _windowHandle = nullptr;
    }
    // While this object is alive the count is at least one, so the class is only unregistered from
    // the last destructor.
    if (activeWindowCount == 0)
        WindowClassRegistry::Get().Unregister();
}

void Win32Window::SetContent(HWND content) {
    _childContent = content;
    // Reparents the child under the window and then sizes it to the client area at once, without
    // waiting for a WM_SIZE.
    SetParent(content, _windowHandle);
    const RECT area = ClientArea();
    MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    SetFocus(content);
}

void Win32Window::SetQuitOnClose(bool quitOnClose) {
    _quitOnClose = quitOnClose;
}

RECT Win32Window::ClientArea() {
    RECT area{};
    GetClientRect(_windowHandle, &area);
    return area;
}

void Win32Window::ApplySystemTheme(HWND window) {
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    const LSTATUS status = RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size);
    // RRF_RT_REG_DWORD rejects other value types, so a missing value or a REG_SZ value leaves the
    // title bar unchanged.
    if (status != ERROR_SUCCESS)
        return;
    // Both ways explicitly, so the title bar also turns light again after a switch.
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    win32_window_detail::setWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_DESTROY:
        // The handle is cleared before Destroy so that Destroy does not call DestroyWindow on a
        // window that is already being torn down.
        _windowHandle = nullptr;
        Destroy();
        if (_quitOnClose)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        // Applies the system's suggested rectangle exactly, without changing z-order or
        // activation.
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE: {
        // When the window is minimised the client area is empty, so the child shrinks to nothing
        // along with it.
        const RECT area = ClientArea();
        if (_childContent != nullptr)
            MoveWindow(_childContent, area.left, area.top, area.right - area.left,
                       area.bottom - area.top, TRUE);
        return 0;
    }
    case WM_ACTIVATE:
        // The activation state is not checked, so both activation and deactivation move focus to
        // the content. The message is not passed on to DefWindowProcW, and focus is set on the
        // content here.
        if (_childContent != nullptr)
            SetFocus(_childContent);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        // Re-reads the registry value each time, so a change of app mode while the window is open
        // updates the title bar.
        ApplySystemTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::OnCreated() {
    return true;
}

void Win32Window::OnDestroying() {}

LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        // The window's user data holds the object pointer from WM_NCCREATE on. Messages sent
        // before this point find no pointer and go to DefWindowProcW.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableNonClientScaling(window);
        // The handle is set here, before CreateWindowExW returns, because HandleMessage already
        // needs it for creation-time messages such as WM_SIZE.
        self->_windowHandle = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr)
        return self->HandleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}
