#pragma once

#include "l10n/app_strings.h"

#include <QObject>

class MorvekLocaleController;

// The application's texts in the current interface language; changes in the same turn as the
// language, so every watcher re-renders in the new language at once.
class AppStringsProvider : public QObject {
    Q_OBJECT

public:
    explicit AppStringsProvider(MorvekLocaleController& locale, QObject* parent = nullptr);

    const AppStrings& state() const { return *_strings; }

Q_SIGNALS:
    void stateChanged();

private:
    const AppStrings* _strings;
};
