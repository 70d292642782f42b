/*
 * Ties a texts provider to the locale controller so that every change of language re-emits as
 * textsChanged.
 */
#include "app/app_providers/morvek_texts_provider.h"

#include "app/app_providers/morvek_locale_controller.h"

MorvekTextsProvider::MorvekTextsProvider(MorvekLocaleController& locale, QObject* parent)
    : QObject(parent)
    , _locale(locale) {
    // A signal-to-signal connection: textsChanged is emitted from inside the controller's emission
    // of stateChanged.
    connect(&locale, &MorvekLocaleController::stateChanged, this,
            &MorvekTextsProvider::textsChanged);
}

MorvekLocale MorvekTextsProvider::locale() const {
    // Reads the controller each time, so no copy of the language can go stale.
    return _locale.state();
}
