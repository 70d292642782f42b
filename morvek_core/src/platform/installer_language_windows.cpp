#include "platform/installer_language.h"
#include "platform/system_library_windows.h"
#include "text/unicode_white_space.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <windows.h>

namespace {

std::wstring_view _trimmed(std::wstring_view text) {
    while (!text.empty() && isTrimmedAtEnds(static_cast<char16_t>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmedAtEnds(static_cast<char16_t>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::wstring _utf16(std::string_view utf8) {
    if (utf8.empty())
        return {};
    if (utf8.size() > INT_MAX)
        throw std::length_error("text too long");
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        throw std::runtime_error("not UTF-8");
    std::wstring utf16(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(), length) != length)
        throw std::runtime_error("not UTF-8");
    return utf16;
}

std::string _utf8(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    // At most 63 code units come from the registry, far below any limit of the conversion.
    const int size = static_cast<int>(utf16.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        throw std::runtime_error("not UTF-16");
    std::string utf8(static_cast<std::size_t>(length), '\0');
    if (::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr,
                              nullptr) != length)
        throw std::runtime_error("not UTF-16");
    return utf8;
}

// The trimmed value from one hive, or nothing for any failure: a missing key or value, another
// type, a value longer than 63 code units, denied access, or a library that cannot be loaded.
std::optional<std::wstring> _readRegistryValue(HKEY hive, const std::wstring& appId) {
    try {
        // Loaded afresh on every read; nothing outlives the call.
        const SystemLibrary advapi32(L"advapi32.dll");
        const auto regGetValue = advapi32.find<decltype(&::RegGetValueW)>("RegGetValueW");
        if (!regGetValue)
            return std::nullopt;

        const std::wstring keyPath = L"Software\\Morvek\\" + appId;
        const std::wstring valueName = L"InstallerLanguage";
        // Room for 63 code units and the terminating NUL; a longer value is not read at all.
        std::array<wchar_t, 64> data{};
        static_assert(sizeof(data) == 128);
        DWORD size = sizeof(data);
        const LONG status = regGetValue(hive, keyPath.c_str(), valueName.c_str(), RRF_RT_REG_SZ,
                                        nullptr, data.data(), &size);
        if (status != ERROR_SUCCESS || size < 2)
            return std::nullopt;

        std::wstring_view text(data.data(), std::min<std::size_t>(size / 2, data.size()));
        if (const auto nul = text.find(L'\0'); nul != std::wstring_view::npos)
            text = text.substr(0, nul);
        return std::wstring(_trimmed(text));
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> readInstallerLanguage(std::string_view appId) {
    try {
        const std::wstring id = _utf16(appId);
        // The user's own choice first; an empty value there still counts as a choice.
        auto language = _readRegistryValue(HKEY_CURRENT_USER, id);
        if (!language)
            language = _readRegistryValue(HKEY_LOCAL_MACHINE, id);
        if (!language)
            return std::nullopt;
        return _utf8(*language);
    } catch (...) {
        return std::nullopt;
    }
}
