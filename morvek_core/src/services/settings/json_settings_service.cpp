#include "services/settings/json_settings_service.h"

#include "platform/replace_file.h"
#include "platform/utf8_path.h"
#include "settings/settings_document.h"
#include "settings/settings_file.h"
#include "text/qt_text.h"

#include <QPromise>

#include <nlohmann/json.hpp>

#include <cstdint>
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

std::optional<QString> textMember(const SettingsDocument& values, const QString& key) {
    const std::optional<std::string> text = values.text(key.toStdString());
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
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
    , _rename([](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::rename(from, to);
    }) {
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
            replaceFileDurably(file, text, [rename](const auto& from, const auto& to) {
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
