#pragma once

#include "locale/locale_sources.h"
#include "locale/morvek_locale.h"
#include "text/qt_text.h"

#include <QFuture>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class MorvekScope;

// Holds the interface language: resolved once from the environment, the saved setting, the
// installer's choice and the system locale, remembered on the first start, changed by the user.
class MorvekLocaleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the frame's root scope")
    // The two-letter code of the language, for views.
    Q_PROPERTY(QString code READ code NOTIFY stateChanged FINAL)

public:
    // Resolves the initial language. The installer's language is read only when nothing is saved;
    // then the resolved language is saved too, without waiting for the write.
    MorvekLocaleController(MorvekScope& scope, const LocaleSources& sources,
                           QObject* parent = nullptr);

    MorvekLocale state() const { return _state; }
    QString code() const { return toQString(localeCode(_state)); }

    // Makes `locale` the state at once, then saves it; finishes when the store has written it.
    QFuture<void> set(MorvekLocale locale);

Q_SIGNALS:
    void stateChanged(MorvekLocale locale);

private:
    MorvekScope& _scope;
    MorvekLocale _state;
};
