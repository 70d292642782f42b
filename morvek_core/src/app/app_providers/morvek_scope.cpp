/*
 * Holds the bootstrap's values and builds each provider lazily, keeping it until the scope is
 * destroyed. The locale controller and the theme controller both read the settings store, and the
 * texts provider needs the locale controller, so asking for any of them before the settings store
 * is provided throws ProviderNotOverriddenError. A file-wide pointer records the root scope that
 * views read.
 */
#include "app/app_providers/morvek_scope.h"

#include "app/app_providers/morvek_shell_strings_provider.h"
#include "platform/url_opener.h"
#include "services/settings/settings_service.h"

namespace {

MorvekScope* rootScope = nullptr;

} // namespace

MorvekScope::MorvekScope(Overrides overrides, QObject* parent)
    : QObject(parent)
    , _overrides(std::move(overrides)) {}

MorvekScope::~MorvekScope() {
    // Clears the root only when it is this scope, so destroying some other scope leaves the
    // installed root in place.
    if (rootScope == this)
        rootScope = nullptr;
}

const AppSpec& MorvekScope::appSpecProvider() const {
    if (!_overrides.appSpec)
        throw ProviderNotOverriddenError(
            "appSpecProvider must be overridden by MorvekBootstrap.run");
    return *_overrides.appSpec;
}

SettingsService& MorvekScope::settingsServiceProvider() const {
    if (!_overrides.settingsService)
        throw ProviderNotOverriddenError(
            "settingsServiceProvider must be overridden by MorvekBootstrap.run");
    return *_overrides.settingsService;
}

ThemeModeController& MorvekScope::themeModeProvider() {
    if (!_themeMode)
        _themeMode = std::make_unique<ThemeModeController>(settingsServiceProvider());
    return *_themeMode;
}

MorvekLocaleController& MorvekScope::morvekLocaleProvider() {
    // If the controller's constructor throws because the settings store is missing, _locale stays
    // null and the next call tries again.
    if (!_locale)
        _locale = std::make_unique<MorvekLocaleController>(*this, _overrides.localeSources);
    return *_locale;
}

MorvekShellStringsProvider& MorvekScope::morvekShellStringsProvider() {
    if (!_shellStrings)
        _shellStrings = std::make_unique<MorvekShellStringsProvider>(morvekLocaleProvider());
    return *_shellStrings;
}

QFuture<void> MorvekScope::openUrl(const QString& url) const {
    // The global qualifier is needed because an unqualified openUrl here would name this member
    // itself.
    return _overrides.urlOpener ? _overrides.urlOpener(url) : ::openUrl(url);
}

MorvekScope* MorvekScope::root() {
    return rootScope;
}

void MorvekScope::setRoot(MorvekScope* scope) {
    rootScope = scope;
}
