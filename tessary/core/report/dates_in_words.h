#pragma once

#include "l10n/app_strings.h"
#include "platform/this_computer.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// `pattern` with each "{name}" replaced by its value; names without a value stay as written.
std::string
filledPattern(std::string_view pattern,
              std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// A date in words in the language of `strings`: "3 December 2026", "2026年12月3日".
std::string dateInWords(const AppStrings& strings, const LocalDateTime& moment);

// The date in words with the time of day: "3 December 2026, 9:05".
std::string dateTimeInWords(const AppStrings& strings, const LocalDateTime& moment);
