#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A path from UTF-8 text (on POSIX the bytes as they are), and back.
inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
