#pragma once

#include <string>
#include <string_view>

// UTF-8 of UTF-16 text from the Windows API, and back.
std::string utf8FromWide(std::wstring_view text);
std::wstring wideFromUtf8(std::string_view text);
