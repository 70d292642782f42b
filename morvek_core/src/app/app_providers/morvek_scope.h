#pragma once

#include "app/app_providers/morvek_locale_controller.h"
#include "app/app_providers/theme_mode_controller.h"
#include "app_spec/app_spec.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class MorvekShellStringsProvider;
class SettingsService;

// Reading a value that only the bootstrap can provide, before it did.
class ProviderNotOverriddenError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The root scope of the frame's shared state. It holds the two values the bootstrap hands over
// (the application's identity and the settings store) and creates every other provider on first
// use, keeping it for the life of the scope. Views and application scopes read from it; tests
// build their own with the values they need.
class MorvekScope : public QObject {
    Q_OBJECT

public:
    struct Overrides {
        std::optional<AppSpec> appSpec = {};
        std::shared_ptr<SettingsService> settingsService = {};
        LocaleSources localeSources = LocaleSources::system();
        // Opens an address the frame built; the system's default handler unless a test replaces it.
        std::function<QFuture<void>(const QString& url)> urlOpener = {};
    };

    explicit MorvekScope(Overrides overrides, QObject* parent = nullptr);
    ~MorvekScope() override;

    // Throw ProviderNotOverriddenError when the bootstrap did not provide them.
    const AppSpec& appSpecProvider() const;
    SettingsService& settingsServiceProvider() const;

    ThemeModeController& themeModeProvider();
    MorvekLocaleController& morvekLocaleProvider();
    MorvekShellStringsProvider& morvekShellStringsProvider();

    QFuture<void> openUrl(const QString& url) const;

    // The scope the views read from: the one the bootstrap (or a test) installed, or null.
    static MorvekScope* root();
    static void setRoot(MorvekScope* scope);

private:
    Overrides _overrides;
    std::unique_ptr<ThemeModeController> _themeMode;
    std::unique_ptr<MorvekLocaleController> _locale;
    std::unique_ptr<MorvekShellStringsProvider> _shellStrings;
};
