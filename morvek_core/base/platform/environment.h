#pragma once

#include <optional>
#include <string>

// The value of an environment variable as UTF-8 (on Windows read in its wide form), or nothing
// when it is not set.
std::optional<std::string> environmentVariable(const char* name);

// The value of an environment variable, empty when it is not set.
std::string environmentText(const char* name);
