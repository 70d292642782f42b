#pragma once

// The interface a native host uses to run the UI engine inside its window: create the engine for
// a project, create its view at a size, adopt the view's window, register native plug-ins, show
// the window when the first frame is presented, and shut everything down. Free of toolkit types,
// so that any host (and a test engine) can speak it.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Engine;
struct ViewController;
struct PluginRegistrar;

// Where the engine finds what it runs.
struct Project {
    std::string assetsPath;             // ui_assets folder
    std::string applicationLibraryPath; // the application library, app.so
    std::vector<std::string> arguments; // handed to the entry point, UTF-8
};

// The engine for `project`, or null when it cannot be started.
Engine* createEngine(const Project& project);

// The engine's view, hidden, `width` × `height` physical pixels; takes ownership of `engine`
// (destroyed with the controller). Null when the view cannot be created, or its application
// library cannot be loaded and run.
ViewController* createViewController(int width, int height, Engine* engine);

Engine* engineOf(ViewController* controller);

// The native handle of the view's window (an HWND on Windows, a QWindow* elsewhere).
std::uintptr_t nativeWindowOf(ViewController* controller);

// The registrar under which the plug-in `name` registers itself.
PluginRegistrar* registrarFor(Engine* engine, const char* name);

// Calls `callback(context)` once, after the next frame has been presented.
void setNextFrameCallback(Engine* engine, void (*callback)(void* context), void* context);

// Asks the engine to produce a frame.
void forceRedraw(ViewController* controller);

// Offers a top-level window message to the engine first; true (with `result`) when it handled
// it. Only Windows hosts have such messages.
bool handleTopLevelMessage(ViewController* controller, std::uintptr_t window, unsigned message,
                           std::uintptr_t wparam, std::intptr_t lparam, std::intptr_t* result);

void reloadSystemFonts(Engine* engine);

// Makes the engine's logging follow the process's standard output and error after the host has
// reopened them (on a console it has just made).
void resyncOutputStreams();

// Shuts the view and the engine down.
void destroyViewController(ViewController* controller);

} // namespace engine
