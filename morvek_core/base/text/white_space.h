#pragma once

#include "text/unicode_white_space.h"

#include <string>
#include <string_view>

// UTF-8 text with white space and U+0085 (NEXT LINE) removed from both ends.
std::string trimmedText(std::string_view text);

// UTF-8 text with white space and U+0085 removed from the end only.
std::string trimmedTextEnd(std::string_view text);
