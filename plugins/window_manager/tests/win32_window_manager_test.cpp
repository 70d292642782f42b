// Win32WindowManager on the host's window with the test engine's view inside, against the real
// window manager (Wine in the cross build).

#include "check.h"
#include "engine/top_level_messages.h"
#include "engine_window.h"
#include "test_engine.h"
#include "win32_test_support.h"
#include "win32_window_manager.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace {

// The current user's desktop settings key, whose LogPixels value gives the system DPI to processes
// started after it is set.
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

// The host's window as the plug-in meets it: the manager on the registrar's top-level window,
// answering messages through the engine.
class Host {
public:
    // Each step stops at the first failure and leaves Ready false: the engine is reset, the window
    // must be created, and the registrar named "window_manager" must exist.
    Host() {
        test_engine::reset();
        if (!_window.Create(L"tessary", {10, 10}, {640, 480}))
            return;
        registrar = test_engine::registrarNamed("window_manager");
        if (registrar == nullptr)
            return;
        // The manager takes the registrar's top-level window, which Ready requires to be the
        // handle of the window created above.
        _manager.emplace(reinterpret_cast<HWND>(engine::topLevelWindowOf(registrar)));
        // The manager's own delegate answers the top-level window's messages through the engine;
        // the returned id is kept so that a case can unregister it.
        delegate = engine::registerTopLevelMessageDelegate(registrar, _manager->MessageDelegate());
    }

    bool Ready() const {
        return _manager && _manager->GetHandle() == _window.GetHandle() && delegate != 0;
    }
    HWND Handle() const { return _window.GetHandle(); }
    Win32WindowManager& Manager() { return *_manager; }

    // Public so that a case can unregister the delegate itself.
    engine::PluginRegistrar* registrar = nullptr;
    int delegate = 0;

private:
    // Before the window, so that the engine and its delegates go before the manager does.
    std::optional<Win32WindowManager> _manager;
    EngineWindow _window{engine::Project{}};
};

// The client rectangle's origin is 0,0, so right and bottom are the width and height.
SIZE ClientSize(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

// What the window answers to WM_GETMINMAXINFO when asked with nothing filled in.
POINT AskMinimumTrackSize(HWND window) {
    // Starting from zeros, a field that nobody fills reads 0, which is how the cases tell no limit
    // from a limit.
    MINMAXINFO info{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info.ptMinTrackSize;
}

// Only the size is set; centring, minimum, taskbar entry and title keep their defaults unless a
// case changes them.
Win32WindowManager::ReadyToShowOptions Options(int width, int height) {
    Win32WindowManager::ReadyToShowOptions options;
    options.size = {width, height};
    return options;
}

// Lets unique_ptr destroy a case's extra window however the case returns; HWND is a pointer, so
// the owned type is what it points to.
struct WindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

// ---- cases ----

// The client area for 800 × 500 with a minimum of 400 × 300, under a given system DPI. The DPI is
// read when a process starts, so each one runs in a child process after LogPixels is set.
struct DpiCase {
    // The LogPixels value the child process is started under.
    UINT dpi;
    // The expected client size: 800 × 500 scaled by dpi / 96, e.g. 800 × 144 / 96 = 1200.
    SIZE client;
    // The client size after shrinking: 400 × 300 scaled the same way, e.g. 300 × 1.5 = 450.
    SIZE least;
};
// 96 DPI is unscaled; 144 is 150 %, so every size is half again as large.
const DpiCase kDpiCases[] = {
    {96, {800, 500}, {400, 300}},
    {144, {1200, 750}, {600, 450}},
};

// Runs in the child process; it returns 0 only when every check in this process passed, and the
// parent checks that exit code.
int RunDpiChild(const DpiCase& c) {
    Host host;
    // The window must get the DPI that LogPixels set, or every size below would be compared at the
    // wrong scale.
    if (!CHECK(host.Ready()) || !CHECK_EQ(GetDpiForWindow(host.Handle()), c.dpi))
        return 1;
    auto options = Options(800, 500);
    options.minimumSize = {400, 300};
    CHECK(host.Manager().ReadyToShow(options));
    CHECK_EQ(ClientSize(host.Handle()).cx, c.client.cx);
    CHECK_EQ(ClientSize(host.Handle()).cy, c.client.cy);

    // Shrinking stops at the minimum: the system asks the window, the host asks the engine.
    SetWindowPos(host.Handle(), nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // 50 × 50 asked for the outer size, yet the client must stop at the scaled minimum.
    CHECK_EQ(ClientSize(host.Handle()).cx, c.least.cx);
    CHECK_EQ(ClientSize(host.Handle()).cy, c.least.cy);
    return check::Failures() == 0 ? 0 : 1;
}

void ScalesSizeAndMinimumByWindowDpi() {
    // Set here, in this process, and read by each child when it starts.
    check::RegistryValueGuard logPixels(kDesktopKey, L"LogPixels");
    for (const DpiCase& c : kDpiCases) {
        logPixels.SetDword(c.dpi);
        // The child re-enters main with "dpi-child <dpi>" and runs RunDpiChild for the matching
        // case.
        const DWORD exitCode = check::RunThisExecutable(L"dpi-child " + std::to_wstring(c.dpi));
        // The child's checks report in its own process, so the DPI is printed here to tell which
        // case failed.
        if (exitCode != 0)
            std::fprintf(stderr, "  at %u DPI\n", c.dpi);
        CHECK_EQ(exitCode, 0u);
    }
}

// Each case builds a fresh host, puts the pointer at 200, 150 and reads the work area of the
// monitor there, where the manager is expected to place the window.
void CentresInWorkAreaOfMonitorUnderCursor() {
    struct CentreCase {
        const char* name;
        int width;
        int height;
        bool fits;
    };
    const CentreCase cases[] = {
        {"fits", 640, 400, true},
        {"larger than the work area", 6000, 4000, false},
    };
    for (const CentreCase& c : cases) {
        std::fprintf(stderr, "  centre case: %s\n", c.name);
        Host host;
        if (!CHECK(host.Ready()))
            return;
        // The position actually reached is read back before the monitor is chosen.
        CHECK(SetCursorPos(200, 150));
        POINT cursor{};
        GetCursorPos(&cursor);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT work = monitor.rcWork;

        auto options = Options(c.width, c.height);
        options.centre = true;
        CHECK(host.Manager().ReadyToShow(options));
        RECT rect{};
        GetWindowRect(host.Handle(), &rect);
        if (c.fits) {
            // Doubled centres (left + right) are compared so that nothing is halved; 1 allows for
            // an odd pixel when the window cannot be centred exactly.
            CHECK(std::abs((rect.left + rect.right) - (work.left + work.right)) <= 1);
            CHECK(std::abs((rect.top + rect.bottom) - (work.top + work.bottom)) <= 1);
        } else {
            // The title bar stays within reach.
            CHECK_EQ(rect.left, work.left);
            CHECK_EQ(rect.top, work.top);
        }
    }
}

// With a minimum, the answer is an outer size: the client minimum plus the frame measured on this
// window.
void MinimumSizeIsAnsweredThroughTheEngine() {
    Host host;
    if (!CHECK(host.Ready()))
        return;
    // Without a minimum the engine leaves the message to the host.
    CHECK_EQ(AskMinimumTrackSize(host.Handle()).x, 0);

    auto options = Options(800, 500);
    options.minimumSize = {400, 300};
    CHECK(host.Manager().ReadyToShow(options));
    RECT outer{};
    GetWindowRect(host.Handle(), &outer);
    const SIZE client = ClientSize(host.Handle());
    // Measured after ReadyToShow, so that the frame matches the style the manager has set.
    const SIZE frame{(outer.right - outer.left) - client.cx,
                     (outer.bottom - outer.top) - client.cy};
    POINT least = AskMinimumTrackSize(host.Handle());
    CHECK_EQ(least.x, 400 + frame.cx);
    CHECK_EQ(least.y, 300 + frame.cy);

    // A dimension without a limit is left as the system had it.
    options.minimumSize = {0, 300};
    CHECK(host.Manager().ReadyToShow(options));
    least = AskMinimumTrackSize(host.Handle());
    // A zero width means no limit, so the x field keeps the 0 the ask started with.
    CHECK_EQ(least.x, 0);
    CHECK_EQ(least.y, 300 + frame.cy);

    // Once the delegate is gone, the message no longer reaches the manager, so the height falls
    // back to 0 as well.
    engine::unregisterTopLevelMessageDelegate(host.registrar, host.delegate);
    CHECK_EQ(AskMinimumTrackSize(host.Handle()).y, 0);
}

// Each state is entered on a fresh host before ReadyToShow, which must bring back the normal
// titled frame at the asked client size without changing whether the window is visible.
void LeavesMaximisedMinimisedAndFullScreen() {
    struct StateCase {
        const char* name;
        void (*enter)(HWND);
        bool visible;
    };
    const StateCase cases[] = {
        {"maximised", [](HWND w) { ShowWindow(w, SW_MAXIMIZE); }, true},
        {"minimised", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }, true},
        {"minimised, hidden",
         [](HWND w) {
             ShowWindow(w, SW_MINIMIZE);
             // Hidden after minimising, so ReadyToShow has to restore the window without showing
             // it.
             ShowWindow(w, SW_HIDE);
         },
         false},
        {"full screen",
         [](HWND w) {
             const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
             // Full screen here means the overlapped frame swapped for a popup covering the
             // monitor's whole rectangle.
             SetWindowLongPtrW(w, GWL_STYLE, (style & ~LONG_PTR{WS_OVERLAPPEDWINDOW}) | WS_POPUP);
             MONITORINFO monitor{};
             monitor.cbSize = sizeof(monitor);
             GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTOPRIMARY), &monitor);
             const RECT& m = monitor.rcMonitor;
             SetWindowPos(w, HWND_TOP, m.left, m.top, m.right - m.left, m.bottom - m.top,
                          SWP_FRAMECHANGED | SWP_SHOWWINDOW);
         },
         true},
    };
    for (const StateCase& c : cases) {
        std::fprintf(stderr, "  state case: %s\n", c.name);
        Host host;
        if (!CHECK(host.Ready()))
            return;
        c.enter(host.Handle());
        auto options = Options(700, 450);
        options.centre = true;
        CHECK(host.Manager().ReadyToShow(options));

        const LONG_PTR style = GetWindowLongPtrW(host.Handle(), GWL_STYLE);
        CHECK(!IsIconic(host.Handle()));
        CHECK(!IsZoomed(host.Handle()));
        CHECK((style & WS_OVERLAPPEDWINDOW) == WS_OVERLAPPEDWINDOW);
        CHECK((style & WS_POPUP) == 0);
        // Only the hidden case stays hidden: ReadyToShow leaves showing to Show.
        CHECK_EQ(IsWindowVisible(host.Handle()) != FALSE, c.visible);
        CHECK_EQ(ClientSize(host.Handle()).cx, 700);
        CHECK_EQ(ClientSize(host.Handle()).cy, 450);
    }
}

// Titles go in as UTF-8 and are read back from the window as UTF-16, with characters beyond ASCII
// and beyond the Basic Multilingual Plane.
void TitleAndTaskbarEntry() {
    struct EntryCase {
        bool skipTaskbar;
        const char* title;
        const wchar_t* expected;
    };
    // One after the other on the same window, so the entry goes away and comes back.
    const EntryCase cases[] = {
        {true, "Übersicht — Tessary", L"Übersicht — Tessary"},
        {false, "日本語の一覧 😀", L"日本語の一覧 😀"},
    };
    Host host;
    if (!CHECK(host.Ready()))
        return;
    // Shown first, so each change of taskbar entry happens on a visible window that must stay
    // visible.
    host.Manager().Show();
    for (const EntryCase& c : cases) {
        auto options = Options(700, 450);
        options.skipTaskbar = c.skipTaskbar;
        options.title = c.title;
        CHECK(host.Manager().ReadyToShow(options));
        // Prefilled so that a failed read shows as a mismatch; 64 units hold both titles.
        wchar_t title[64] = L"unchanged";
        GetWindowTextW(host.Handle(), title, 64);
        CHECK(std::wstring(title) == c.expected);
        const LONG_PTR exStyle = GetWindowLongPtrW(host.Handle(), GWL_EXSTYLE);
        // A skipped taskbar entry is a tool window; a kept entry sets WS_EX_APPWINDOW, and each
        // case checks both bits.
        CHECK_EQ((exStyle & WS_EX_TOOLWINDOW) != 0, c.skipTaskbar);
        CHECK_EQ((exStyle & WS_EX_APPWINDOW) != 0, !c.skipTaskbar);
        // The entry changes the frame; the client area keeps the size asked for.
        CHECK_EQ(ClientSize(host.Handle()).cx, 700);
        CHECK_EQ(ClientSize(host.Handle()).cy, 450);
        CHECK(IsWindowVisible(host.Handle()));
    }
}

// The window starts hidden until Show; after the user closes it, every call must report false and
// none may bring a window back.
void ShowsOnlyAWindowThatStillExists() {
    Host host;
    if (!CHECK(host.Ready()))
        return;
    const HWND handle = host.Handle();
    CHECK(!IsWindowVisible(handle));
    CHECK(host.Manager().Show());
    CHECK(IsWindowVisible(handle));

    // The user closes the window; nothing brings it back.
    SendMessageW(handle, WM_CLOSE, 0, 0);
    // WM_CLOSE has destroyed the window; were it still there, the checks below would prove
    // nothing.
    if (!CHECK(!IsWindow(handle)))
        return;
    CHECK(!host.Manager().Show());
    CHECK(!host.Manager().ReadyToShow(Options(700, 450)));
    CHECK(!host.Manager().Focus());
    CHECK(!IsWindow(handle));
}

// Another window takes the foreground first, so Focus has to bring the host forward and put the
// keys on the engine's view inside it, not on the frame.
void FocusBringsWindowForwardWithKeysInTheView() {
    Host host;
    if (!CHECK(host.Ready()))
        return;
    host.Manager().Show();
    // The view the test engine created last, the child that should end up with the keyboard focus.
    const HWND view = test_engine::state().lastView;
    const UniqueWindow other(CreateWindowExW(0, L"STATIC", L"other",
                                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                                             nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    SetForegroundWindow(other.get());
    // Without the other window in front, the case could not show that Focus brings the host
    // forward, so it stops here.
    if (!CHECK(GetForegroundWindow() == other.get()))
        return;

    CHECK(host.Manager().Focus());
    CHECK(GetForegroundWindow() == host.Handle());
    CHECK(GetFocus() == view);

    // Already in front, with the keys on the frame instead of the view.
    SetFocus(host.Handle());
    CHECK(host.Manager().Focus());
    CHECK(GetFocus() == view);
}

} // namespace

// Runs the cases, or one DPI case when started as a child with "dpi-child <dpi>".
int main(int argc, char** argv) {
    // What the host's manifest declares.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // argc > 2 is checked before argv[2] is read; a DPI not in kDpiCases exits with 2, apart from
    // the 1 of a failed child.
    if (argc > 2 && std::strcmp(argv[1], "dpi-child") == 0) {
        const auto dpi = static_cast<UINT>(std::stoul(argv[2]));
        for (const DpiCase& c : kDpiCases)
            if (c.dpi == dpi)
                return RunDpiChild(c);
        return 2;
    }
    return check::RunCases(
        {
            {"ScalesSizeAndMinimumByWindowDpi", ScalesSizeAndMinimumByWindowDpi},
            {"CentresInWorkAreaOfMonitorUnderCursor", CentresInWorkAreaOfMonitorUnderCursor},
            {"MinimumSizeIsAnsweredThroughTheEngine", MinimumSizeIsAnsweredThroughTheEngine},
            {"LeavesMaximisedMinimisedAndFullScreen", LeavesMaximisedMinimisedAndFullScreen},
            {"TitleAndTaskbarEntry", TitleAndTaskbarEntry},
            {"ShowsOnlyAWindowThatStillExists", ShowsOnlyAWindowThatStillExists},
            {"FocusBringsWindowForwardWithKeysInTheView",
             FocusBringsWindowForwardWithKeysInTheView},
        },
        argc, argv);
}
