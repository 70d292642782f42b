#pragma once

#include <QString>

#include <optional>

// Hands a checked web address to this platform's default handler. Nothing when it was taken,
// otherwise the error text.
std::optional<QString> openWithSystemHandler(const QString& url);
