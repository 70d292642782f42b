/*
 * Keeps settings in a QHash for this run only. A write replaces any earlier value under its key
 * and returns a future that has already finished. The reason given at construction is reported
 * unchanged.
 */
#include "services/settings/unsaved_settings_service.h"

#include <utility>

UnsavedSettingsService::UnsavedSettingsService(QString reason)
    : _reason(std::move(reason)) {}

std::optional<QString> UnsavedSettingsService::getString(const QString& key) const {
    const auto value = _values.constFind(key);
    return value == _values.constEnd() ? std::nullopt : std::optional(*value);
}

QFuture<void> UnsavedSettingsService::setString(const QString& key, const QString& value) {
    _values.insert(key, value);
    return QtFuture::makeReadyFuture();
}

std::optional<QString> UnsavedSettingsService::unsavedReason() const {
    return _reason;
}
