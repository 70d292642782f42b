#include "app/app_providers/morvek_shell_strings_provider.h"

#include "app/app_providers/morvek_locale_controller.h"

// Keeps a copy of the frame's texts for the current language and rebuilds it whenever the locale
// controller announces a new language.
MorvekShellStringsProvider::MorvekShellStringsProvider(MorvekLocaleController& locale,
                                                       const QString& makerUrl, QObject* parent)
    : QObject(parent)
    , _makerHost(morvekMakerHost(makerUrl))
    , _strings(morvekShellStringsFor(locale.state(), _makerHost)) {
    // Uses the stored host, so makerUrl is parsed only once, in the initializer list.
    connect(&locale, &MorvekLocaleController::stateChanged, this, [this](MorvekLocale changed) {
        _strings = morvekShellStringsFor(changed, _makerHost);
        Q_EMIT stateChanged();
    });
}
