#pragma once

#include <string>

// The operating system's locale name for the user's interface language, such as "en_US" or
// "de-DE"; empty when there is none. Read the same way by the window and by tessary-report.
std::string systemLocaleName();
