#pragma once

#include "app/app_providers/morvek_locale_controller.h"
#include "app/app_providers/morvek_shell_strings_provider.h"
#include "app/app_providers/theme_mode_controller.h"
#include "ui/app/qt_features.h"
#include "ui/theme/morvek_theme.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

#include <memory>
#include <vector>

class MorvekScope;
class QJSEngine;
class QQmlEngine;
class QTranslator;
class SystemTheme;

// What the frame's views see of the root scope: the identity, the providers to bind to, the theme
// in force, the frame's texts in the chosen language, and the actions of the shell. The
// addresses it opens are the ones it builds; views cannot hand it others.
class MorvekFrame : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Frame)
    QML_SINGLETON

    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString version READ version CONSTANT FINAL)
    Q_PROPERTY(QString makerName READ makerName CONSTANT FINAL)
    Q_PROPERTY(QString makerUrl READ makerUrl CONSTANT FINAL)
    Q_PROPERTY(ThemeModeController* themeMode READ themeMode CONSTANT FINAL)
    Q_PROPERTY(MorvekLocaleController* locale READ locale CONSTANT FINAL)
    Q_PROPERTY(MorvekShellStringsProvider* texts READ texts CONSTANT FINAL)
    Q_PROPERTY(bool dark READ isDark NOTIFY themeChanged FINAL)
    Q_PROPERTY(MorvekTheme* theme READ theme NOTIFY themeChanged FINAL)
    Q_PROPERTY(QString feedbackUrl READ feedbackUrl NOTIFY localeChanged FINAL)
    Q_PROPERTY(QStringList localeCodes READ localeCodes CONSTANT FINAL)
    Q_PROPERTY(int localeIndex READ localeIndex NOTIFY localeChanged FINAL)
    Q_PROPERTY(QString feedbackLabel READ feedbackLabel NOTIFY localeChanged FINAL)
    Q_PROPERTY(QString settingsNotice READ settingsNotice NOTIFY localeChanged FINAL)
    // Whether a control can tell screen readers it is expanded or collapsed (see qt_features.h).
    Q_PROPERTY(bool expandedState READ hasExpandedState CONSTANT FINAL)

public:
    MorvekFrame(MorvekScope& scope, QQmlEngine* engine);
    ~MorvekFrame() override;

    static MorvekFrame* create(QQmlEngine* engine, QJSEngine*);

    QString title() const;
    QString version() const;
    QString makerName() const;
    QString makerUrl() const;
    ThemeModeController* themeMode() const;
    MorvekLocaleController* locale() const;
    MorvekShellStringsProvider* texts() const;
    // Dark when the mode says so, or when it follows a system that is dark.
    bool isDark() const;
    // The look of that brightness, with more contrast while the system asks for it.
    MorvekTheme* theme() const;
    // The tracked feedback page of the current language.
    QString feedbackUrl() const;
    QStringList localeCodes() const;
    // The language in force, by its place in localeCodes.
    int localeIndex() const;
    // The footer link's label, with the maker's host in it.
    QString feedbackLabel() const;
    // That the settings will not be saved, and why; empty when they are saved.
    QString settingsNotice() const;
    static constexpr bool hasExpandedState() { return QtFeatures::expandedState; }

    Q_INVOKABLE QString nativeName(const QString& code) const;
    // The shell's actions; each starts its work and does not wait for it.
    Q_INVOKABLE void toggleThemeMode();
    Q_INVOKABLE void chooseLocale(const QString& code);
    Q_INVOKABLE void openFeedback();
    Q_INVOKABLE void openAboutLink();

Q_SIGNALS:
    void themeChanged();
    void localeChanged();
    // A link could not be handed to a browser; the shell tells the user.
    void linkNotOpened();

private:
    void _open(const QString& url);
    void _installToolkitTranslations();

    MorvekScope& _scope;
    QQmlEngine* _engine;
    std::unique_ptr<SystemTheme> _systemTheme;
    // By [dark][moreContrast].
    std::unique_ptr<MorvekTheme> _themes[2][2];
    std::vector<std::unique_ptr<QTranslator>> _translators;
};
