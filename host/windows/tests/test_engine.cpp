// An engine for the cross build, where the real one (Qt) is not available: its view is a plain
// child window, and a frame is "presented" on a timer after each redraw request.

#include "test_engine.h"

#include "engine/embedding.h"
#include "engine/top_level_message_delegates.h"
#include "engine/top_level_messages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {

// One registrar is made per registrarFor call. The back pointer to its engine lets the delegate
// and top-level-window functions reach the engine's view and delegate list. The name is what
// registrarNamed and the registration functions at the end report.
struct PluginRegistrar {
    Engine* engine;
    std::string name;
};

// The constructor and destructor keep state().enginesAlive equal to the number of Engine objects
// in existence, so a test can see whether an engine handed to createViewController was deleted on
// a failed start or at shutdown.
struct Engine {
    Project project;
    HWND view = nullptr;
    // This is a one-shot callback: PresentFrame takes it and clears it, so each
    // setNextFrameCallback is answered by at most one frame.
    void (*nextFrame)(void*) = nullptr;
    void* nextFrameContext = nullptr;
    std::vector<std::unique_ptr<PluginRegistrar>> registrars;
    TopLevelMessageDelegates delegates;

    Engine() { ++test_engine::state().enginesAlive; }
    ~Engine() { --test_engine::state().enginesAlive; }
};

struct ViewController {
    std::unique_ptr<Engine> engine;
    HWND view = nullptr;
};

} // namespace engine

namespace {

constexpr wchar_t kViewClass[] = L"TESSARY_TEST_ENGINE_VIEW";
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFrameDelayMs = 50;

// This is the most recently created controller; requestFrame and registrarNamed act only on it.
// destroyViewController clears it only when the controller being destroyed is this one.
engine::ViewController* lastController = nullptr;

void PresentFrame(engine::Engine& engine) {
    // A frame is counted even when no callback is waiting.
    ++test_engine::state().framesPresented;
    // Called once, then dropped.
    auto* callback = engine.nextFrame;
    // The field is cleared before the call, so a callback that arms the next frame through
    // setNextFrameCallback keeps what it set. Clearing afterwards would drop it.
    engine.nextFrame = nullptr;
    if (callback != nullptr)
        callback(engine.nextFrameContext);
}

LRESULT CALLBACK ViewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_TIMER && wparam == kFrameTimer) {
        // Killing the timer makes each forceRedraw yield one frame. Because SetTimer with the same
        // id replaces a pending timer, three redraw requests within 50 ms still present a single
        // frame.
        KillTimer(window, kFrameTimer);
        auto* controller =
            reinterpret_cast<engine::ViewController*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (controller != nullptr)
            PresentFrame(*controller->engine);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterViewClass() {
    // The lambda runs once per process, so a failed registration is not retried. CreateWindowExW
    // then fails, and createViewController returns null.
    static const bool registered = [] {
        WNDCLASSW viewClass{};
        viewClass.lpfnWndProc = ViewProc;
        viewClass.hInstance = GetModuleHandleW(nullptr);
        viewClass.lpszClassName = kViewClass;
        return RegisterClassW(&viewClass) != 0;
    }();
    (void)registered;
}

} // namespace

namespace test_engine {

State& state() {
    static State current;
    return current;
}

void reset() {
    // This replaces every field, including the failure flags. lastController is left as it is.
    state() = State{};
}

// Inside tessary.exe the tests reach the engine through the environment: TESSARY_TEST_ENGINE_FAIL
// ("engine" or "view") makes that step fail, and TESSARY_TEST_ENGINE_PROJECT names a file that
// receives the project, one field per line (the arguments after their count).
void applyEnvironment(const engine::Project& project) {
    // The flags change only when the variable is set. Any value other than "engine" or "view"
    // clears both: "view" gives failEngine false and failView true.
    if (const char* fail = std::getenv("TESSARY_TEST_ENGINE_FAIL")) {
        state().failEngine = std::strcmp(fail, "engine") == 0;
        state().failView = std::strcmp(fail, "view") == 0;
    }
    const char* record = std::getenv("TESSARY_TEST_ENGINE_PROJECT");
    if (record == nullptr)
        return;
    FILE* file = std::fopen(record, "wb");
    if (file == nullptr)
        return;
    // For example, two arguments give five lines: the assets path, the library path, "2", then
    // each argument.
    std::fprintf(file, "%s\n%s\n%zu\n", project.assetsPath.c_str(),
                 project.applicationLibraryPath.c_str(), project.arguments.size());
    for (const std::string& argument : project.arguments)
        std::fprintf(file, "%s\n", argument.c_str());
    std::fclose(file);
}

void requestFrame() {
    if (lastController != nullptr)
        engine::forceRedraw(lastController);
}

engine::PluginRegistrar* registrarNamed(const char* name) {
    if (lastController == nullptr)
        return nullptr;
    for (const auto& registrar : lastController->engine->registrars)
        if (registrar->name == name)
            return registrar.get();
    return nullptr;
}

} // namespace test_engine

namespace engine {

Engine* createEngine(const Project& project) {
    test_engine::applyEnvironment(project);
    // applyEnvironment runs first, so a failure named in the environment applies to this very
    // call, and the project file is still written.
    if (test_engine::state().failEngine)
        return nullptr;
    auto* engine = new Engine;
    engine->project = project;
    return engine;
}

ViewController* createViewController(int width, int height, Engine* engine) {
    // Ownership is taken at once, so every early return below deletes the engine and enginesAlive
    // drops back.
    std::unique_ptr<Engine> owned(engine);
    if (owned == nullptr || test_engine::state().failView)
        return nullptr;
    RegisterViewClass();
    auto controller = std::make_unique<ViewController>();
    // A child needs a parent from the start; the host adopts it with SetParent.
    controller->view =
        CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                        GetDesktopWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (controller->view == nullptr)
        return nullptr;
    // The pointer stored here is how ViewProc finds the controller when the frame timer fires.
    SetWindowLongPtrW(controller->view, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(controller.get()));
    owned->view = controller->view;
    controller->engine = std::move(owned);
    test_engine::state().viewWidth = width;
    test_engine::state().viewHeight = height;
    test_engine::state().lastView = controller->view;
    lastController = controller.get();
    // The caller owns the controller until destroyViewController deletes it, along with its
    // engine.
    return controller.release();
}

Engine* engineOf(ViewController* controller) {
    return controller->engine.get();
}

std::uintptr_t nativeWindowOf(ViewController* controller) {
    return reinterpret_cast<std::uintptr_t>(controller->view);
}

PluginRegistrar* registrarFor(Engine* engine, const char* name) {
    // A repeated name adds a second registrar; registrarNamed returns the first one with that
    // name.
    engine->registrars.push_back(std::make_unique<PluginRegistrar>(PluginRegistrar{engine, name}));
    return engine->registrars.back().get();
}

void setNextFrameCallback(Engine* engine, void (*callback)(void*), void* context) {
    engine->nextFrame = callback;
    engine->nextFrameContext = context;
}

void forceRedraw(ViewController* controller) {
    SetTimer(controller->view, kFrameTimer, kFrameDelayMs, nullptr);
}

bool handleTopLevelMessage(ViewController* controller, std::uintptr_t window, unsigned message,
                           std::uintptr_t wparam, std::intptr_t lparam, std::intptr_t* result) {
    // Every offered message is recorded, whether or not a delegate handles it.
    test_engine::state().offeredMessages.push_back(message);
    return controller->engine->delegates.offer(window, message, wparam, lparam, result);
}

// The host's window once it has adopted the view; the view itself before that.
std::uintptr_t topLevelWindowOf(PluginRegistrar* registrar) {
    return reinterpret_cast<std::uintptr_t>(GetAncestor(registrar->engine->view, GA_ROOT));
}

int registerTopLevelMessageDelegate(PluginRegistrar* registrar, TopLevelMessageDelegate delegate) {
    return registrar->engine->delegates.add(std::move(delegate));
}

void unregisterTopLevelMessageDelegate(PluginRegistrar* registrar, int id) {
    registrar->engine->delegates.remove(id);
}

void reloadSystemFonts(Engine*) {
    ++test_engine::state().fontReloads;
}

void resyncOutputStreams() {
    ++test_engine::state().outputResyncs;
}

void destroyViewController(ViewController* controller) {
    MSG quit;
    // PM_NOREMOVE leaves any WM_QUIT queued, so this records whether the host had posted quit
    // before tearing the view down, without disturbing its message loop.
    test_engine::state().quitPostedAtShutdown =
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
    if (lastController == controller)
        lastController = nullptr;
    DestroyWindow(controller->view);
    // Deleting the controller deletes the engine it owns, which decrements enginesAlive.
    delete controller;
}

} // namespace engine

// The plug-ins' registration functions, which record the order the host calls them in.
void screenRetrieverRegister(engine::PluginRegistrar* registrar) {
    // This records the name given to registrarFor, so the order of entries is the order in which
    // the host called the registration functions.
    test_engine::state().registrations.push_back(registrar->name);
}

void windowManagerRegister(engine::PluginRegistrar* registrar) {
    test_engine::state().registrations.push_back(registrar->name);
}
