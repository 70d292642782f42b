#pragma once

#include <optional>

// What the program answers on the terminal before Qt starts, so that none of it needs a display:
// --help (-h) and --version (-v), and, when there is no display to open the window on, one line
// saying so and naming tessary-report, which prints the same inventory. Its exit status, or none
// when the window is to open. Other arguments are ignored, as the window ignores them.
std::optional<int> answerOnTerminal(int argc, char** argv);
