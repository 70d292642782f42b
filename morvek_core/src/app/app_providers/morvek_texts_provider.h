#pragma once

#include "locale/morvek_locale.h"
#include "text/string_catalogue.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class MorvekLocaleController;

// One text of a catalogue as a property for views, read from `strings()`, the catalogue of the
// language in force, of the provider that expands it. Expanded over a catalogue's list of view
// texts, it gives one typed property per text.
#define MORVEK_TEXT_PROPERTY(member)                                                               \
    Q_PROPERTY(QString member READ member NOTIFY textsChanged FINAL)                               \
public:                                                                                            \
    QString member() const {                                                                       \
        return QString::fromUtf8(strings().member);                                                \
    }

// What every text provider shares: it follows the interface language and announces the change in
// the same turn as the language, so every binding re-reads its text at once. A provider adds its
// catalogue's lookup as `strings()` and its view texts with MORVEK_TEXT_PROPERTY.
class MorvekTextsProvider : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit MorvekTextsProvider(MorvekLocaleController& locale, QObject* parent = nullptr);

    MorvekLocale locale() const;

Q_SIGNALS:
    void textsChanged();

private:
    const MorvekLocaleController& _locale;
};
