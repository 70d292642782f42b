#pragma once

#include "services/settings/settings_service.h"

#include <QHash>

// The settings of a run whose settings folder cannot be made: they work for this run, in memory,
// and are lost when it ends. Used from one thread (the UI thread).
class UnsavedSettingsService final : public SettingsService {
public:
    explicit UnsavedSettingsService(QString reason);

    std::optional<QString> getString(const QString& key) const override;
    // Completes at once: there is nothing to write.
    QFuture<void> setString(const QString& key, const QString& value) override;
    std::optional<QString> unsavedReason() const override;

private:
    QString _reason;
    QHash<QString, QString> _values;
};
