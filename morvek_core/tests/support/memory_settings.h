#pragma once

#include "services/settings/settings_service.h"

#include <QHash>
#include <QStringList>

// Settings kept in memory, recording every write in order; for tests of what reads and writes
// them.
class MemorySettings : public SettingsService {
public:
    MemorySettings() = default;
    MemorySettings(std::initializer_list<std::pair<QString, QString>> values) {
        for (const auto& [key, value] : values)
            _values.insert(key, value);
    }

    std::optional<QString> getString(const QString& key) const override {
        const auto value = _values.constFind(key);
        return value == _values.constEnd() ? std::nullopt : std::optional(*value);
    }

    QFuture<void> setString(const QString& key, const QString& value) override {
        _values.insert(key, value);
        writes << key + QLatin1Char('=') + value;
        return QtFuture::makeReadyFuture();
    }

    QStringList writes; // "key=value", in call order

private:
    QHash<QString, QString> _values;
};
