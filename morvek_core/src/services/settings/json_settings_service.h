#pragma once

#include "services/settings/settings_service.h"

#include <QFuture>
#include <QString>
#include <QThreadPool>

#include <filesystem>
#include <memory>
#include <optional>

class SettingsDocument;

// The settings held in memory and mirrored in "settings.json" inside one folder. Reads never
// touch the disk; every write changes memory at once and then rewrites the whole file on a
// worker thread, one write after the other in call order, through a temporary file of its own
// that replaces the old one, so that programs writing the same folder never see or leave a
// partial file. Used from one thread (the UI thread).
class JsonSettingsService final : public SettingsService {
public:
    // Creates `directory` with its missing parents and loads its settings file before
    // returning. Throws std::filesystem::filesystem_error when the folder cannot be created.
    explicit JsonSettingsService(const QString& directory);
    // Waits for the writes still in flight, so that no worker outlives the store.
    ~JsonSettingsService() override;

    JsonSettingsService(const JsonSettingsService&) = delete;
    JsonSettingsService& operator=(const JsonSettingsService&) = delete;

    std::optional<QString> getString(const QString& key) const override;
    QFuture<void> setString(const QString& key, const QString& value) override;

private:
    // A JSON value; defined next to the JSON library so that users of this header need not
    // include it.
    struct Json;
    // Moves a file over another, replacing it; throws std::filesystem::filesystem_error.
    using RenameFile = void (*)(const std::filesystem::path& from, const std::filesystem::path& to);
    friend struct JsonSettingsServiceTestAccess;

    // Creates `directory` when it is missing and returns the settings file's path in it.
    static QString _join(const QString& directory);
    // Never fails and never waits: a file that is missing, not a regular file, larger than a
    // settings file can sensibly be, or not a JSON object leaves no values.
    void _loadSync();
    // The value under `key` when it has the type T; only QString is defined.
    template <typename T>
    std::optional<T> _get(const QString& key) const;
    QFuture<void> _set(const QString& key, Json value);
    // Puts `from` in place of `to` by `rename`, or by copying when the rename fails.
    static void _replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                             RenameFile rename);

    QString _file;
    std::unique_ptr<SettingsDocument> _values;
    // How the written file replaces the old one; a test may hold it up.
    RenameFile _rename;
    // The most recently started write; empty until the first one.
    std::optional<QFuture<void>> _lastWrite;
    // One thread, so that writes run one at a time, in the order they were started. Declared
    // last: destroyed first, after it has waited for its tasks (which never touch the store).
    QThreadPool _pool;
};
