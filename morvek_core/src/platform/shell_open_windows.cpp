#include "platform/shell_open_windows.h"

#include "platform/system_library_windows.h"

#include <climits>
#include <string_view>
#include <windows.h>

namespace windows_shell {

namespace {

using ShellExecuteWFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// UTF-8 for the error text; an unpaired surrogate becomes U+FFFD.
std::string _utf8(std::wstring_view utf16) {
    if (utf16.empty() || utf16.size() > INT_MAX / 3)
        return {};
    const int size = static_cast<int>(utf16.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace

std::optional<std::string> openWithShell(const std::wstring& url) {
    // The shell would stop reading at a NUL and open a different address than the one asked for.
    if (url.find(L'\0') != std::wstring::npos)
        return "not a web address: \"" + _utf8(url) + "\"";
    // Loaded afresh on every call; nothing outlives it.
    const SystemLibrary shell32(L"shell32.dll");
    const auto shellExecute = shell32.find<ShellExecuteWFunction>("ShellExecuteW");
    if (!shellExecute)
        return std::string("ShellExecuteW is not available");
    const std::wstring verb = L"open";
    const HINSTANCE result =
        shellExecute(nullptr, verb.c_str(), url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Not a real module handle: an integer that is greater than 32 on success.
    const auto code = reinterpret_cast<INT_PTR>(result);
    if (code > 32)
        return std::nullopt;
    return "ShellExecuteW failed for \"" + _utf8(url) + "\" (code " + std::to_string(code) + ")";
}

} // namespace windows_shell
