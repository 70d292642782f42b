#include "app/app_providers/morvek_locale_controller.h"

#include "app/app_providers/morvek_scope.h"
#include "services/settings/settings_keys.h"
#include "services/settings/settings_service.h"

namespace {

MorvekLocale initialLocale(MorvekScope& scope, const LocaleSources& sources) {
    SettingsService& settings = scope.settingsServiceProvider();
    const std::optional<QString> saved = settings.getString(SettingsKeys::locale);
    const std::optional<QString> installer =
        saved ? std::nullopt : sources.installerLanguage(scope.appSpecProvider().id);
    const MorvekLocale resolved = resolveLocale({.environment = sources.environment(),
                                                 .saved = saved,
                                                 .installer = installer,
                                                 .system = sources.systemLocale()});
    if (!saved)
        settings.setString(SettingsKeys::locale, localeCode(resolved));
    return resolved;
}

} // namespace

MorvekLocaleController::MorvekLocaleController(MorvekScope& scope, const LocaleSources& sources,
                                               QObject* parent)
    : QObject(parent)
    , _scope(scope)
    , _state(initialLocale(scope, sources)) {}

QFuture<void> MorvekLocaleController::set(MorvekLocale locale) {
    if (locale != _state) {
        _state = locale;
        Q_EMIT stateChanged(locale);
    }
    return _scope.settingsServiceProvider().setString(SettingsKeys::locale, localeCode(locale));
}
