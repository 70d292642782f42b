#include "services/settings/json_settings_service.h"

#include "platform/durable_file.h"
#include "platform/running_process.h"
#include "platform/utf8_path.h"
#include "settings/settings_document.h"
#include "settings/settings_file.h"
#include "text/qt_text.h"

#include <QPromise>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

struct JsonSettingsService::Json {
    nlohmann::ordered_json value;
};

namespace {

std::filesystem::path toPath(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

void renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Replaces an existing file on every platform (MoveFileExW with MOVEFILE_REPLACE_EXISTING on
    // Windows).
    std::filesystem::rename(from, to);
}

std::optional<QString> textMember(const SettingsDocument& values, const QString& key) {
    const std::optional<std::string> text = values.text(key.toStdString());
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
}

// A name in the settings file's folder that no other write, of this program or another copy of
// it, uses, and that tells which process wrote it: "settings.json.<process id>.<16 hex
// digits>.tmp".
std::filesystem::path temporaryFileFor(const std::filesystem::path& file) {
    static thread_local std::mt19937_64 random(std::random_device{}());
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%llu.%016llx.tmp",
                  static_cast<unsigned long long>(currentProcessId()),
                  static_cast<unsigned long long>(random()));
    std::filesystem::path temporary = file;
    temporary += suffix;
    return temporary;
}

// The process that wrote a temporary file of the settings file, from its name; nothing for any
// other name.
std::optional<std::uint64_t> writerOf(const std::string& name, const std::string& settingsName) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    if (!name.starts_with(settingsName + '.') || !name.ends_with(".tmp"))
        return std::nullopt;
    const std::string middle =
        name.substr(settingsName.size() + 1, name.size() - settingsName.size() - 5);
    const std::size_t dot = middle.find('.');
    if (dot == 0 || dot == std::string::npos || middle.size() - dot - 1 != 16 ||
        middle.find_first_not_of(hexDigits, dot + 1) != std::string::npos ||
        middle.find_first_not_of("0123456789") != dot || dot > 19)
        return std::nullopt;
    return std::stoull(middle.substr(0, dot));
}

// Removes the temporary files of writes whose process has ended before renaming its file into
// place (killed, or the machine lost power). A running writer's file is never touched. Best
// effort: tidying up never fails the write.
void removeAbandonedTemporaryFiles(const std::filesystem::path& file) try {
    const std::string settingsName = utf8FromPath(file.filename());
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::optional<std::uint64_t> writer =
            writerOf(utf8FromPath(entry->path().filename()), settingsName);
        if (writer && !isProcessRunning(*writer)) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
} catch (...) {
}

// Puts the text in place of the settings file through a temporary file of this write's own. Two
// writers never share one: a fixed name would let one truncate the file that the other is about
// to rename into place.
void writeSettingsFile(const std::filesystem::path& file, const std::string& text,
                       const std::function<void(const std::filesystem::path&,
                                                const std::filesystem::path&)>& replace) {
    removeAbandonedTemporaryFiles(file);
    const std::filesystem::path temporary = temporaryFileFor(file);
    writeNewFileDurably(temporary, text);
    try {
        replace(temporary, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    syncFolder(file.parent_path());
}

// The failure of an earlier write belongs to that write's caller, not to the next one.
void awaitQuietly(QFuture<void> write) {
    try {
        write.waitForFinished();
    } catch (...) {
    }
}

} // namespace

JsonSettingsService::JsonSettingsService(const QString& directory)
    : _file(_join(directory))
    , _values(std::make_unique<SettingsDocument>())
    , _rename(&renameFile) {
    _pool.setMaxThreadCount(1);
    _loadSync();
}

JsonSettingsService::~JsonSettingsService() {
    _pool.waitForDone();
}

template <>
std::optional<QString> JsonSettingsService::_get<QString>(const QString& key) const {
    return textMember(*_values, key);
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const {
    return _get<QString>(key);
}

QFuture<void> JsonSettingsService::setString(const QString& key, const QString& value) {
    return _set(key, Json{value.toStdString()});
}

QString JsonSettingsService::_join(const QString& directory) {
    std::filesystem::create_directories(toPath(directory));
    return toQString(utf8FromPath(settingsFileIn(toUtf8(directory))));
}

void JsonSettingsService::_loadSync() {
    *_values = loadSettingsDocument(toPath(_file));
}

QFuture<void> JsonSettingsService::_set(const QString& key, Json value) {
    _values->set(key.toStdString(), std::move(value.value));

    // The map is serialised here, on the calling thread, for every write, so that the worker
    // never reads a map that the calling thread may be changing. Writes run in call order and
    // each one holds every value set up to its own call, so the last write leaves a file with
    // every value set before it began.
    std::string text = _values->serialise();

    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> write = promise->future();
    promise->start();
    // The pool's single thread already runs the writes one after the other; waiting for the
    // predecessor as well keeps that order whatever the pool does.
    _pool.start([promise, predecessor = _lastWrite, text = std::move(text), file = toPath(_file),
                 rename = _rename] {
        if (predecessor)
            awaitQuietly(*predecessor);
        try {
            writeSettingsFile(file, text, [rename](const auto& from, const auto& to) {
                _replaceFile(from, to, rename);
            });
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    _lastWrite = write;
    return write;
}

void JsonSettingsService::_replaceFile(const std::filesystem::path& from,
                                       const std::filesystem::path& to, RenameFile rename) {
    try {
        rename(from, to);
        return;
    } catch (const std::filesystem::filesystem_error&) {
        // Some file systems, and on Windows a settings file held open by another program, refuse
        // the rename but allow writing the file. Copying is not atomic: a process killed during
        // the copy can leave a partial settings file, which the next start reads as empty. It
        // runs only when the rename was refused.
    }
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(from);
}
