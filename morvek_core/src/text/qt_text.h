#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The window's texts are QStrings; the code it shares with the command line speaks UTF-8. These
// convert at that boundary.

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}

inline std::optional<std::string> toUtf8(const std::optional<QString>& text) {
    return text ? std::optional(toUtf8(*text)) : std::nullopt;
}
