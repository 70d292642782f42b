#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// Text settings by key that survive restarts. Reads come from memory; a write changes memory at
// once and completes when it has reached the disk.
class SettingsService {
public:
    virtual ~SettingsService() = default;

    // The value under `key` when it is a text; nothing when missing or of another type.
    virtual std::optional<QString> getString(const QString& key) const = 0;

    // Stores `value` under `key` at once; the returned future finishes when the file holding it
    // is in place, or fails with the file system's error.
    virtual QFuture<void> setString(const QString& key, const QString& value) = 0;

    // Why the settings live in memory only and will be gone after this run; nothing when they
    // are saved.
    virtual std::optional<QString> unsavedReason() const { return std::nullopt; }
};
