#include "ui/results_view/live_app_strings.h"

#include "l10n/app_strings_provider.h"

LiveAppStrings::LiveAppStrings(AppStringsProvider& provider, QObject* parent)
    : QObject(parent)
    , _provider(provider) {
    connect(&provider, &AppStringsProvider::stateChanged, this, &LiveAppStrings::changed);
}

QString LiveAppStrings::_text(QStringView AppStrings::*text) const {
    return (_provider.state().*text).toString();
}
