#pragma once

#include "app/shell_strings/morvek_shell_strings.h"

#include <QObject>

class MorvekLocaleController;

// The shell's texts in the current interface language; changes in the same turn as the
// language.
class MorvekShellStringsProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString switchToDark READ switchToDark NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString switchToSystem READ switchToSystem NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString switchToLight READ switchToLight NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString languageTooltip READ languageTooltip NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString about READ about NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString freeToUse READ freeToUse NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString tagline READ tagline NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString feedback READ feedback NOTIFY stateChanged FINAL)

public:
    MorvekShellStringsProvider(MorvekLocaleController& locale, const QString& makerUrl,
                               QObject* parent = nullptr);

    const MorvekShellStrings& state() const { return _strings; }

    QString switchToDark() const { return _strings.switchToDark; }
    QString switchToSystem() const { return _strings.switchToSystem; }
    QString switchToLight() const { return _strings.switchToLight; }
    QString languageTooltip() const { return _strings.languageTooltip; }
    QString about() const { return _strings.about; }
    QString freeToUse() const { return _strings.freeToUse; }
    QString tagline() const { return _strings.tagline; }
    QString feedback() const { return _strings.feedback; }

Q_SIGNALS:
    void stateChanged();

private:
    QString _makerHost;
    MorvekShellStrings _strings;
};
