/*
 * Resolves the interface language once at construction and keeps it as the controller's state.
 * Each candidate source is gathered and passed to resolveLocale, and the resolved code is saved on
 * the first start. set changes the state, notifies views and writes the setting.
 */
#include "app/app_providers/morvek_locale_controller.h"

#include "app/app_providers/morvek_scope.h"
#include "services/settings/settings_keys.h"
#include "services/settings/settings_service.h"
#include "text/qt_text.h"

namespace {

MorvekLocale initialLocale(MorvekScope& scope, const LocaleSources& sources) {
    SettingsService& settings = scope.settingsServiceProvider();
    const std::optional<std::string> saved = toUtf8(settings.getString(SettingsKeys::locale));
    // The installer is asked only when nothing is saved, so a saved choice always makes that
    // source empty.
    const std::optional<std::string> installer =
        saved ? std::nullopt : sources.installerLanguage(toUtf8(scope.appSpecProvider().id));
    const MorvekLocale resolved = resolveLocale({.environment = sources.environment(),
                                                 .saved = saved,
                                                 .installer = installer,
                                                 .system = sources.systemLocale()});
    // The write's future is dropped here, so the constructor returns before the store has
    // finished. A later start then finds a saved value and skips the installer.
    if (!saved)
        settings.setString(SettingsKeys::locale, toQString(localeCode(resolved)));
    return resolved;
}

} // namespace

MorvekLocaleController::MorvekLocaleController(MorvekScope& scope, const LocaleSources& sources,
                                               QObject* parent)
    : QObject(parent)
    , _scope(scope)
    , _state(initialLocale(scope, sources)) {}

QFuture<void> MorvekLocaleController::set(MorvekLocale locale) {
    // stateChanged fires only on a real change, but the setting is written on every call, and the
    // returned future follows that write.
    if (locale != _state) {
        _state = locale;
        Q_EMIT stateChanged(locale);
    }
    return _scope.settingsServiceProvider().setString(SettingsKeys::locale,
                                                      toQString(localeCode(locale)));
}
