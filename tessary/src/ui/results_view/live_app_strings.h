#pragma once

#include "l10n/app_strings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStringsProvider;

// The application's texts that views show, in the language in force. Every property changes in the
// same turn as the language, so each binding re-reads its text at once. The cards' labels and
// titles come with the sections, and the copy confirmation with the copy.
class LiveAppStrings : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString failedTitle READ failedTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString retry READ retry NOTIFY changed FINAL)
    Q_PROPERTY(QString copyAll READ copyAll NOTIFY changed FINAL)

public:
    explicit LiveAppStrings(AppStringsProvider& provider, QObject* parent = nullptr);

    QString loading() const { return _text(&AppStrings::loading); }
    QString failedTitle() const { return _text(&AppStrings::failedTitle); }
    QString retry() const { return _text(&AppStrings::retry); }
    QString copyAll() const { return _text(&AppStrings::copyAll); }

Q_SIGNALS:
    void changed();

private:
    QString _text(std::string_view AppStrings::*text) const;

    AppStringsProvider& _provider;
};
