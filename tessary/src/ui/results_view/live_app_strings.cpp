/*
 * Exposes the provider's current strings as QML properties: each read decodes one field from
 * UTF-8, and the provider's state change re-emits changed.
 */
#include "ui/results_view/live_app_strings.h"

#include "l10n/app_strings_provider.h"

LiveAppStrings::LiveAppStrings(AppStringsProvider& provider, QObject* parent)
    : QObject(parent)
    , _provider(provider) {
    connect(&provider, &AppStringsProvider::stateChanged, this, &LiveAppStrings::changed);
}

QString LiveAppStrings::_text(std::string_view AppStrings::*text) const {
    return QString::fromUtf8(_provider.state().*text);
}
