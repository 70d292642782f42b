#include "services/settings/json_settings_service.h"

#include "platform/durable_file.h"

#include <QDir>
#include <QFile>
#include <QPromise>

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

struct JsonSettingsService::Json {
    nlohmann::ordered_json value;
};

namespace {

std::filesystem::path toPath(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

// The file format: two-space indentation, members in map order, non-ASCII characters as they
// are. Text that is not valid UTF-8 cannot get into the map, but should it ever, a replacement
// character is better than a write that throws.
std::string serialise(const nlohmann::ordered_json& values) {
    return values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Replaces an existing file on every platform (MoveFileExW with MOVEFILE_REPLACE_EXISTING on
    // Windows).
    std::filesystem::rename(from, to);
}

QString settingsFileIn(const QString& directory) {
    return directory + QDir::separator() + u"settings.json"_s;
}

// The settings file's object; an empty one when the file is missing or cannot be read as a JSON
// object. The parser rejects text that is not valid UTF-8 as well as text that is not JSON;
// either way the file stays as it is until the next write replaces it.
nlohmann::ordered_json loadObject(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return nlohmann::ordered_json::object();
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError)
        return nlohmann::ordered_json::object();
    auto parsed = nlohmann::ordered_json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::ordered_json::object();
}

std::optional<QString> textMember(const nlohmann::ordered_json& values, const QString& key) {
    const auto found = values.find(key.toStdString());
    if (found == values.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get_ref<const std::string&>());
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
    , _values(std::make_unique<Json>(Json{nlohmann::ordered_json::object()})) {
    _pool.setMaxThreadCount(1);
    _loadSync();
}

JsonSettingsService::~JsonSettingsService() {
    _pool.waitForDone();
}

template <>
std::optional<QString> JsonSettingsService::_get<QString>(const QString& key) const {
    return textMember(_values->value, key);
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const {
    return _get<QString>(key);
}

QFuture<void> JsonSettingsService::setString(const QString& key, const QString& value) {
    return _set(key, Json{value.toStdString()});
}

QString JsonSettingsService::_join(const QString& directory) {
    std::filesystem::create_directories(toPath(directory));
    return settingsFileIn(directory);
}

void JsonSettingsService::_loadSync() {
    _values->value = loadObject(_file);
}

std::optional<QString> JsonSettingsService::peekString(const QString& directory,
                                                       const QString& key) {
    return textMember(loadObject(settingsFileIn(directory)), key);
}

QFuture<void> JsonSettingsService::_set(const QString& key, Json value) {
    _values->value[key.toStdString()] = std::move(value.value);

    // The map is serialised here, on the calling thread, for every write, so that the worker
    // never reads a map that the calling thread may be changing. Writes run in call order and
    // each one holds every value set up to its own call, so the last write leaves a file with
    // every value set before it began.
    std::string text = serialise(_values->value);

    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> write = promise->future();
    promise->start();
    // The pool's single thread already runs the writes one after the other; waiting for the
    // predecessor as well keeps that order whatever the pool does.
    _pool.start([promise, predecessor = _lastWrite, text = std::move(text), file = toPath(_file)] {
        if (predecessor)
            awaitQuietly(*predecessor);
        try {
            std::filesystem::path temporary = file;
            temporary += ".tmp";
            writeFileDurably(temporary, text);
            _replaceFile(temporary, file, &renameFile);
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
