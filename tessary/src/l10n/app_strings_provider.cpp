/*
 * Follows the locale controller: each locale change switches to that locale's catalogue and emits
 * stateChanged, so views re-read their texts.
 */
#include "l10n/app_strings_provider.h"

#include "app/app_providers/morvek_locale_controller.h"

AppStringsProvider::AppStringsProvider(MorvekLocaleController& locale, QObject* parent)
    : QObject(parent)
    , _strings(&appStringsFor(locale.state())) {
    connect(&locale, &MorvekLocaleController::stateChanged, this, [this](MorvekLocale changed) {
        _strings = &appStringsFor(changed);
        Q_EMIT stateChanged();
    });
}
