/*
 * Looks up the wide name through _wgetenv and returns the value as UTF-8, or nothing.
 */
#include "platform/environment.h"
#include "platform/utf16_windows.h"

#include <cstdlib>

std::optional<std::string> environmentVariable(const char* name) {
    const std::wstring wideName = wideFromUtf8(name);
    const wchar_t* value = ::_wgetenv(wideName.c_str());
    return value ? std::optional(utf8FromWide(value)) : std::nullopt;
}
