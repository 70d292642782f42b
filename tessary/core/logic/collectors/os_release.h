#pragma once

#include <string>
#include <string_view>

// The operating system's name from an os-release text: PRETTY_NAME, else NAME, each read as the
// shell would read the assignment (quotes removed, backslash escapes undone).
std::string osReleaseName(std::string_view text);
