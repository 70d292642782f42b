#pragma once

#include "app/shell_strings/morvek_shell_strings.h"

#include <QObject>

class MorvekLocaleController;

// The shell's texts in the current interface language; changes in the same turn as the
// language.
class MorvekShellStringsProvider : public QObject {
    Q_OBJECT

public:
    MorvekShellStringsProvider(MorvekLocaleController& locale, const QString& makerUrl,
                               QObject* parent = nullptr);

    const MorvekShellStrings& state() const { return _strings; }

Q_SIGNALS:
    void stateChanged();

private:
    QString _makerHost;
    MorvekShellStrings _strings;
};
