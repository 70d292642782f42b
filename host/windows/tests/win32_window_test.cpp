// Win32Window against the real window manager (Wine in the cross build).

#include "check.h"
#include "win32_test_support.h"
#include "win32_window.h"

#include <optional>
#include <shellscalingapi.h>
#include <string>
#include <vector>

namespace {

// This must equal the class name registered in win32_window.cpp, or the class checks below would
// pass vacuously.
constexpr wchar_t kClassName[] = L"HOST_RUNNER_WIN32_WINDOW";
constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

bool ClassRegistered() {
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    // cbSize must be set before GetClassInfoExW fills in the structure.
    return GetClassInfoExW(GetModuleHandleW(nullptr), kClassName, &info) != 0;
}

// Every title-bar attribute call, instead of the desktop window manager's.
struct AttributeCall {
    HWND window;
    DWORD attribute;
    BOOL value;
    DWORD size;
};
// Cleared by each AttributeRecorder and filled by RecordAttribute, so it holds only the calls made
// while one recorder is alive.
std::vector<AttributeCall> attributeCalls;

HRESULT WINAPI RecordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
    // The value is read as a BOOL, the only kind of value the window sends through this call.
    attributeCalls.push_back({window, attribute, *static_cast<const BOOL*>(value), size});
    return S_OK;
}

class AttributeRecorder {
public:
    AttributeRecorder()
        : _saved(win32_window_detail::setWindowAttribute) {
        attributeCalls.clear();
        // Calls are recorded instead of sent, because Wine does not keep the attribute, so reading
        // it back would prove nothing.
        win32_window_detail::setWindowAttribute = &RecordAttribute;
    }
    // Restoring the saved pointer means later cases, and windows created outside a recorder, reach
    // the real function again.
    ~AttributeRecorder() { win32_window_detail::setWindowAttribute = _saved; }

private:
    win32_window_detail::SetWindowAttributeFunction _saved;
};

// Counts the hooks the base class calls, and can fail creation.
class ProbeWindow : public Win32Window {
public:
    explicit ProbeWindow(bool createSucceeds = true)
        : _createSucceeds(createSucceeds) {}

    int created = 0;
    int destroying = 0;

protected:
    bool OnCreated() override {
        ++created;
        return _createSucceeds;
    }
    void OnDestroying() override { ++destroying; }

private:
    bool _createSucceeds;
};

bool CreateDefault(Win32Window& window) {
    return window.Create(L"probe", {10, 10}, {400, 300});
}

// A plain child window to play the content.
HWND MakeContent() {
    // The child is made under the desktop so that SetContent has to reparent it.
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, GetDesktopWindow(),
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

// `window` created, shown and holding a new content child, which is returned; null when the window
// could not be created.
HWND ShownWithContent(Win32Window& window) {
    if (!CHECK(CreateDefault(window)))
        return nullptr;
    window.Show();
    const HWND content = MakeContent();
    window.SetContent(content);
    return content;
}

// The child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    // Passing two points converts both corners of the RECT in a single call.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool QuitPosted() {
    MSG message;
    // The quit message is removed, so it cannot leak into the next case.
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

// ---- cases ----

// The window's outer rectangle for (10, 10), 1280 × 720 under a given system DPI. The DPI is read
// when a process starts, so each one runs in a child process after LogPixels is set.
struct DpiCase {
    DWORD dpi;
    RECT expected;
};

// The arguments are "dpi-child", the DPI and then left, top, right and bottom. It returns 2 for
// too few arguments and 1 for any failed check.
int RunDpiChild(int argc, char** argv) {
    if (argc < 7)
        return 2;
    const UINT dpi = static_cast<UINT>(std::stoul(argv[2]));
    const RECT expected{std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
                        std::stoi(argv[6])};
    // Confirms the system took the DPI, so a failure below is the window's.
    UINT dpiX = 0;
    UINT dpiY = 0;
    GetDpiForMonitor(MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONEAREST), MDT_EFFECTIVE_DPI,
                     &dpiX, &dpiY);
    if (!CHECK_EQ(dpiX, dpi))
        return 1;
    Win32Window window;
    if (!CHECK(window.Create(L"tessary", {10, 10}, {1280, 720})))
        return 1;
    RECT rect{};
    GetWindowRect(window.GetHandle(), &rect);
    CHECK_EQ(rect.left, expected.left);
    CHECK_EQ(rect.top, expected.top);
    // Width and height are compared instead of right and bottom, so a failure reports the wrong
    // size directly.
    CHECK_EQ(rect.right - rect.left, expected.right - expected.left);
    CHECK_EQ(rect.bottom - rect.top, expected.bottom - expected.top);
    return check::Failures() == 0 ? 0 : 1;
}

void ScalesOriginAndSizeByMonitorDpi() {
    // At 120 DPI the factor is 1.25: 10 becomes 12.5, which truncates to 12, and 1280 × 720
    // becomes 1600 × 900.
    const DpiCase cases[] = {
        {96, {10, 10, 10 + 1280, 10 + 720}},
        {120, {12, 12, 12 + 1600, 12 + 900}}, // 12.5 truncated
        {144, {15, 15, 15 + 1920, 15 + 1080}},
    };
    check::RegistryValueGuard logPixels(kDesktopKey, L"LogPixels");
    for (const DpiCase& c : cases) {
        logPixels.SetDword(c.dpi);
        // The expected rectangle travels on the command line, and the child's exit code carries
        // the result back.
        const DWORD exitCode = check::RunThisExecutable(
            L"dpi-child " + std::to_wstring(c.dpi) + L" " + std::to_wstring(c.expected.left) +
            L" " + std::to_wstring(c.expected.top) + L" " + std::to_wstring(c.expected.right) +
            L" " + std::to_wstring(c.expected.bottom));
        if (exitCode != 0)
            std::fprintf(stderr, "  at %lu DPI\n", c.dpi);
        CHECK_EQ(exitCode, 0u);
    }
}

void ContentFillsClientAreaAndFollowsSize() {
    Win32Window window;
    const HWND content = ShownWithContent(window);
    if (content == nullptr)
        return;
    CHECK(GetParent(content) == window.GetHandle());
    // SetContent gives the content the focus as soon as it is adopted.
    CHECK(GetFocus() == content);
    CHECK(SameRect(RectInParent(content), window.ClientArea()));

    SetWindowPos(window.GetHandle(), nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOMOVE);
    const RECT resized = window.ClientArea();
    // An outer width of 640 leaves a client area wider than the original 400, which shows the
    // resize took effect.
    CHECK(resized.right > 400);
    CHECK(SameRect(RectInParent(content), resized));

    // Minimised, the client area is empty and the child follows it there.
    ShowWindow(window.GetHandle(), SW_MINIMIZE);
    // Sending WM_SIZE directly makes the handler run while the window is minimised.
    SendMessageW(window.GetHandle(), WM_SIZE, SIZE_MINIMIZED, 0);
    CHECK(SameRect(RectInParent(content), window.ClientArea()));
}

void ActivationGivesFocusToContent() {
    Win32Window window;
    const HWND content = ShownWithContent(window);
    if (content == nullptr)
        return;
    for (const WPARAM state : {WPARAM{WA_ACTIVE}, WPARAM{WA_INACTIVE}}) {
        // Focus is put on the frame first, so the check below can only pass if WM_ACTIVATE moved
        // it to the content.
        SetFocus(window.GetHandle());
        CHECK(GetFocus() == window.GetHandle());
        CHECK_EQ(SendMessageW(window.GetHandle(), WM_ACTIVATE, state, 0), 0);
        CHECK(GetFocus() == content);
    }
}

void DpiChangeTakesSuggestedRectangle() {
    Win32Window window;
    if (!CHECK(CreateDefault(window)))
        return;
    // The handler must apply this rectangle unchanged, whatever DPI the message reports.
    RECT suggested{37, 41, 37 + 900, 41 + 650};
    CHECK_EQ(SendMessageW(window.GetHandle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                          reinterpret_cast<LPARAM>(&suggested)),
             0);
    RECT rect{};
    GetWindowRect(window.GetHandle(), &rect);
    CHECK(SameRect(rect, suggested));
}

void ClosingQuitsOnlyWhenAsked() {
    for (const bool quitOnClose : {false, true}) {
        ProbeWindow window;
        if (!CHECK(CreateDefault(window)))
            return;
        window.SetQuitOnClose(quitOnClose);
        // The handle is kept because WM_DESTROY clears the object's copy.
        const HWND handle = window.GetHandle();
        // Create clears any earlier window through Destroy, so the hook has run once already.
        const int destroyingBefore = window.destroying;
        // Pending messages are cleared first, so any WM_QUIT found afterwards comes from this
        // close.
        check::DrainMessages();
        SendMessageW(handle, WM_CLOSE, 0, 0);
        CHECK(!IsWindow(handle));
        CHECK(window.GetHandle() == nullptr);
        CHECK_EQ(window.destroying, destroyingBefore + 1);
        CHECK_EQ(QuitPosted(), quitOnClose);
        // Destroy on an object whose window is gone only runs the hook.
        window.Destroy();
        CHECK_EQ(window.destroying, destroyingBefore + 2);
    }
}

void ClassLivesAsLongAsAnyWindowObject() {
    // Every earlier case's objects are gone by now, and the last one's destructor unregistered the
    // class.
    CHECK(!ClassRegistered());
    auto first = std::make_optional<Win32Window>();
    auto second = std::make_optional<Win32Window>();
    CHECK(CreateDefault(*first));
    CHECK(CreateDefault(*second));
    CHECK(ClassRegistered());

    // Closing a window leaves the class while window objects are alive.
    SendMessageW(second->GetHandle(), WM_CLOSE, 0, 0);
    CHECK(ClassRegistered());
    first.reset();
    CHECK(ClassRegistered());
    // The count drops to zero in this destructor, and its Destroy unregisters the class.
    second.reset();
    CHECK(!ClassRegistered());

    // A later window registers it again.
    Win32Window third;
    CHECK(CreateDefault(third));
    CHECK(ClassRegistered());
}

void FailedOnCreatedFailsCreateAndKeepsWindowHidden() {
    ProbeWindow window(false);
    CHECK(!CreateDefault(window));
    CHECK_EQ(window.created, 1);
    // A failed OnCreated does not remove the window, so it exists and stays hidden until Destroy.
    CHECK(IsWindow(window.GetHandle()));
    CHECK(!IsWindowVisible(window.GetHandle()));
    const HWND handle = window.GetHandle();
    window.Destroy();
    CHECK(!IsWindow(handle));
}

void TitleBarFollowsAppsUseLightTheme() {
    struct ThemeCase {
        const char* name;
        std::optional<DWORD> dword;
        const wchar_t* text; // stored as REG_SZ instead, when set
        std::optional<BOOL> dark;
    };
    // 2 counts as light because only 0 means dark. The missing value and the REG_SZ value both
    // fail the DWORD read, so no call is made.
    const ThemeCase cases[] = {
        {"dark apps", 0, nullptr, TRUE},
        {"light apps", 1, nullptr, FALSE},
        {"other value", 2, nullptr, FALSE},
        {"missing", std::nullopt, nullptr, std::nullopt},
        {"not a DWORD", std::nullopt, L"0", std::nullopt},
    };
    check::RegistryValueGuard value(kPersonalizeKey, L"AppsUseLightTheme");
    for (const ThemeCase& c : cases) {
        std::fprintf(stderr, "  theme case: %s\n", c.name);
        // Each case starts with no value, then writes either a DWORD or text.
        value.Delete();
        if (c.dword)
            value.SetDword(*c.dword);
        if (c.text != nullptr)
            value.SetText(c.text);
        // Declared before the window, so the recorder is in place for Create and is destroyed
        // after the window.
        AttributeRecorder recorder;
        Win32Window window;
        if (!CHECK(CreateDefault(window)))
            continue;
        if (!c.dark) {
            CHECK_EQ(attributeCalls.size(), 0u);
            continue;
        }
        if (!CHECK_EQ(attributeCalls.size(), 1u))
            continue;
        CHECK(attributeCalls[0].window == window.GetHandle());
        // 20 is kUseImmersiveDarkMode, and 4 is sizeof(BOOL).
        CHECK_EQ(attributeCalls[0].attribute, 20u);
        CHECK_EQ(attributeCalls[0].value, *c.dark);
        CHECK_EQ(attributeCalls[0].size, 4u);
    }

    // The user switches app mode while the window is open.
    value.SetDword(1);
    AttributeRecorder recorder;
    Win32Window window;
    if (!CHECK(CreateDefault(window)))
        return;
    value.SetDword(0);
    CHECK_EQ(SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0), 0);
    if (CHECK_EQ(attributeCalls.size(), 2u)) {
        CHECK_EQ(attributeCalls[0].value, FALSE);
        CHECK_EQ(attributeCalls[1].value, TRUE);
    }
}

} // namespace

int main(int argc, char** argv) {
    // What the host's manifest declares.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc > 1 && std::strcmp(argv[1], "dpi-child") == 0)
        return RunDpiChild(argc, argv);
    return check::RunCases(
        {
            {"ScalesOriginAndSizeByMonitorDpi", ScalesOriginAndSizeByMonitorDpi},
            {"ContentFillsClientAreaAndFollowsSize", ContentFillsClientAreaAndFollowsSize},
            {"ActivationGivesFocusToContent", ActivationGivesFocusToContent},
            {"DpiChangeTakesSuggestedRectangle", DpiChangeTakesSuggestedRectangle},
            {"ClosingQuitsOnlyWhenAsked", ClosingQuitsOnlyWhenAsked},
            {"ClassLivesAsLongAsAnyWindowObject", ClassLivesAsLongAsAnyWindowObject},
            {"FailedOnCreatedFailsCreateAndKeepsWindowHidden",
             FailedOnCreatedFailsCreateAndKeepsWindowHidden},
            {"TitleBarFollowsAppsUseLightTheme", TitleBarFollowsAppsUseLightTheme},
        },
        argc, argv);
}
