// EngineWindow with the test engine, against the real window manager (Wine in the cross build).

#include "check.h"
#include "engine/top_level_messages.h"
#include "engine_window.h"
#include "test_engine.h"
#include "win32_test_support.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const engine::Project kProject{
    .assetsPath = "data\\ui_assets",
    .applicationLibraryPath = "data\\app.so",
    .arguments = {"--first", "zwölf"},
};

// Keeps dispatching messages for about `milliseconds` and then returns. The deadline is fixed
// once, before pumping starts, so messages that arrive in the meantime do not extend it.
void Pump(DWORD milliseconds) {
    const ULONGLONG until = GetTickCount64() + milliseconds;
    check::PumpUntil([&] { return GetTickCount64() >= until; });
}

// Every case creates its window the same way, at (10, 10) and 640×480. The result is true only
// when both the window and the engine's view were made; FailsWithoutEngineOrView expects false
// otherwise.
bool Create(EngineWindow& window) {
    return window.Create(L"tessary", {10, 10}, {640, 480});
}

// The view must match the client area, not the larger frame. It must be the window's child and
// hold the keyboard, and the plug-ins must register in exactly the listed order.
void ViewFillsTheWindowWithPlugInsRegisteredInOrder() {
    test_engine::reset();
    EngineWindow window(kProject);
    if (!CHECK(Create(window)))
        return;
    const RECT area = window.ClientArea();
    CHECK_EQ(test_engine::state().viewWidth, area.right - area.left);
    CHECK_EQ(test_engine::state().viewHeight, area.bottom - area.top);
    const HWND view = test_engine::state().lastView;
    CHECK(GetParent(view) == window.GetHandle());
    CHECK(GetFocus() == view);
    const std::vector<std::string> order{"screen_retriever", "window_manager"};
    CHECK(test_engine::state().registrations == order);

    // Resizing the frame resizes the view.
    SetWindowPos(window.GetHandle(), nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
    RECT viewRect{};
    GetClientRect(view, &viewRect);
    // 900×700 sets the frame, so the view is compared with the new client area rather than with
    // those numbers. A client rect starts at (0, 0), so its right and bottom are the view's width
    // and height.
    const RECT resized = window.ClientArea();
    CHECK_EQ(viewRect.right, resized.right);
    CHECK_EQ(viewRect.bottom, resized.bottom);
}

// The window stays hidden until the engine presents its first frame. Showing happens only for that
// frame, so a window the application hid later stays hidden through further frames.
void HiddenUntilFirstFrameThenShownOnce() {
    test_engine::reset();
    EngineWindow window(kProject);
    if (!CHECK(Create(window)))
        return;
    CHECK(!IsWindowVisible(window.GetHandle()));
    CHECK_EQ(test_engine::state().framesPresented, 0);

    CHECK(check::PumpUntil([] { return test_engine::state().framesPresented > 0; }));
    CHECK(IsWindowVisible(window.GetHandle()));

    // Later frames leave visibility to the application.
    ShowWindow(window.GetHandle(), SW_HIDE);
    // Makes the test engine present one more frame, which the following pump waits for by watching
    // framesPresented pass 1.
    test_engine::requestFrame();
    CHECK(check::PumpUntil([] { return test_engine::state().framesPresented > 1; }));
    CHECK(!IsWindowVisible(window.GetHandle()));
}

void MessagesGoToTheEngineFirst() {
    test_engine::reset();
    EngineWindow window(kProject);
    if (!CHECK(Create(window)))
        return;
    const HWND handle = window.GetHandle();
    engine::PluginRegistrar* registrar = test_engine::registrarNamed("window_manager");
    if (!CHECK(registrar != nullptr))
        return;

    // Delegates that see WM_CLOSE note their tag, and answer it when given an answer.
    std::vector<int> calls;
    // Each delegate answers only WM_CLOSE sent to this window. For any other message or window it
    // returns an empty optional, which means not handled, so the message passes on to the next
    // delegate.
    const auto closeDelegate = [&](int tag, std::optional<std::intptr_t> answer) {
        return [&calls, handle, tag, answer](std::uintptr_t target, unsigned message,
                                             std::uintptr_t, std::intptr_t) {
            if (message != WM_CLOSE || target != reinterpret_cast<std::uintptr_t>(handle))
                return std::optional<std::intptr_t>();
            calls.push_back(tag);
            return answer;
        };
    };
    // Tag 1 answers nothing, so the call goes on to tag 2. Its 42 ends the chain before tag 3 is
    // asked, which is why calls holds {1, 2}.
    engine::registerTopLevelMessageDelegate(registrar, closeDelegate(1, std::nullopt));
    const int second = engine::registerTopLevelMessageDelegate(registrar, closeDelegate(2, 42));
    engine::registerTopLevelMessageDelegate(registrar, closeDelegate(3, 7));

    // Claimed: in registration order the first answer wins, and the default close never happens.
    CHECK_EQ(SendMessageW(handle, WM_CLOSE, 0, 0), 42);
    CHECK((calls == std::vector<int>{1, 2}));
    CHECK(IsWindow(handle));

    calls.clear();
    // Once tag 2 is unregistered by the id its registration returned, tag 3's 7 becomes the first
    // answer.
    engine::unregisterTopLevelMessageDelegate(registrar, second);
    CHECK_EQ(SendMessageW(handle, WM_CLOSE, 0, 0), 7);
    CHECK((calls == std::vector<int>{1, 3}));
    CHECK(IsWindow(handle));

    // Not claimed: the engine saw it, and then the base class did its work.
    test_engine::state().offeredMessages.clear();
    // No delegate claims WM_FONTCHANGE. It is offered to the engine exactly once, and the engine
    // reloads its fonts once.
    SendMessageW(handle, WM_FONTCHANGE, 0, 0);
    CHECK_EQ(test_engine::state().fontReloads, 1);
    CHECK(std::count(test_engine::state().offeredMessages.begin(),
                     test_engine::state().offeredMessages.end(), WM_FONTCHANGE) == 1);
}

// With quit-on-close set, WM_CLOSE must end the engine before WM_QUIT is posted.
// quitPostedAtShutdown records whether a quit was already queued when the engine went away.
void EngineShutsDownBeforeTheLoopIsToldToQuit() {
    test_engine::reset();
    {
        EngineWindow window(kProject);
        if (!CHECK(Create(window)))
            return;
        window.SetQuitOnClose(true);
        CHECK_EQ(test_engine::state().enginesAlive, 1);
        SendMessageW(window.GetHandle(), WM_CLOSE, 0, 0);
        CHECK_EQ(test_engine::state().enginesAlive, 0);
        CHECK(!test_engine::state().quitPostedAtShutdown);
        MSG quit;
        // PM_REMOVE takes the WM_QUIT out of the queue, so it does not stay behind for the cases
        // that follow.
        CHECK(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0);

        // Gone with the controller, the engine is no longer offered anything.
        test_engine::state().offeredMessages.clear();
        window.Destroy();
        CHECK(test_engine::state().offeredMessages.empty());
    }
    CHECK_EQ(test_engine::state().enginesAlive, 0);
}

// Runs twice, first with the engine failing and then the view. Either way Create fails, no plug-in
// registers and no engine stays alive. The 150 ms pump gives a late show a chance to happen before
// visibility is checked.
void FailsWithoutEngineOrView() {
    for (const bool failEngine : {true, false}) {
        test_engine::reset();
        test_engine::state().failEngine = failEngine;
        test_engine::state().failView = !failEngine;
        EngineWindow window(kProject);
        CHECK(!Create(window));
        CHECK(test_engine::state().registrations.empty());
        CHECK_EQ(test_engine::state().enginesAlive, 0);
        Pump(150);
        CHECK(window.GetHandle() == nullptr || !IsWindowVisible(window.GetHandle()));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Per-monitor DPI awareness is set before any window is created, so the client sizes the cases
    // compare are in physical pixels.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    return check::RunCases(
        {
            {"ViewFillsTheWindowWithPlugInsRegisteredInOrder",
             ViewFillsTheWindowWithPlugInsRegisteredInOrder},
            {"HiddenUntilFirstFrameThenShownOnce", HiddenUntilFirstFrameThenShownOnce},
            {"MessagesGoToTheEngineFirst", MessagesGoToTheEngineFirst},
            {"EngineShutsDownBeforeTheLoopIsToldToQuit", EngineShutsDownBeforeTheLoopIsToldToQuit},
            {"FailsWithoutEngineOrView", FailsWithoutEngineOrView},
        },
        argc, argv);
}
