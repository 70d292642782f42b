#pragma once

// What the host's entry point does before and around the message loop: the console, the
// arguments handed to the application and the engine project.

#include "engine/embedding.h"

#include <string>
#include <vector>

// UTF-8 for the NUL-terminated UTF-16 `text`; empty for null, for an empty text and for a text
// that is not valid UTF-16 (an unpaired surrogate).
std::string ToUtf8(const wchar_t* text);

// The process's arguments without the program's own path, as UTF-8; empty when the command line
// cannot be split.
std::vector<std::string> CommandLineArguments();

// Gives the process a new console and points standard output and error, and the engine's logging,
// at it. Does nothing when no console can be made.
void AttachNewConsole();

// After attaching to the console of the prompt that started the program: points standard output
// and error that lead nowhere (not redirected) at that console, and the engine's logging with them.
void UseParentConsole();

// The engine project for the folder `dataFolder` beside the executable: its UI assets, ICU data
// and application library, the default entry point and `arguments`.
engine::Project EngineProject(const std::string& dataFolder, std::vector<std::string> arguments);

// The whole program: console, COM, the window with the engine's view, the message loop. 0 after
// the window was closed, 1 when the window or the engine's view could not be created.
int RunHost();
