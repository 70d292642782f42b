#pragma once

// Controls and observations of the test engine, which speaks the embedding interface with a plain
// child window as its view and "presents" a frame on a timer after each redraw request.

#include "engine/embedding.h"

#include <string>
#include <vector>
#include <windows.h>

namespace test_engine {

struct State {
    // Set by tests.
    bool failEngine = false;
    bool failView = false;

    // Observed.
    int enginesAlive = 0;
    int fontReloads = 0;
    int outputResyncs = 0;
    int framesPresented = 0;
    int viewWidth = -1;
    int viewHeight = -1;
    std::vector<std::string> registrations; // plug-in names, in registration order
    std::vector<UINT> offeredMessages;
    bool quitPostedAtShutdown = false;
    HWND lastView = nullptr;
};

State& state();
void reset();

// Takes failures and a file to record the project in from the environment, for tests that run
// the whole host as its own process.
void applyEnvironment(const engine::Project& project);

// Asks the most recent view for another frame, as the application would.
void requestFrame();

// The registrar the host asked the most recent engine for under `name`, or null: what the plug-in
// of that name received, for tests that play the plug-in.
engine::PluginRegistrar* registrarNamed(const char* name);

} // namespace test_engine
