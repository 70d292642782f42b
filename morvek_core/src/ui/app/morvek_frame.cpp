/*
 * Exposes the root scope to the views as a QML singleton: create() builds it from
 * MorvekScope::root(), and its getters read the scope's providers on each call instead of keeping
 * copies. The constructor connects the theme-mode controller and the system theme to themeChanged.
 * It connects the locale controller to localeChanged, after first swapping Qt's translators.
 * Bindings to dark, theme, feedbackUrl and the other notified properties then read again. Links
 * leave only through _open, which hands addresses built here to the scope and turns a failure into
 * linkNotOpened.
 */
#include "ui/app/morvek_frame.h"

#include "analytics/outbound_links.h"
#include "app/app_providers/morvek_scope.h"
#include "app/shell_strings/shell_phrases.h"
#include "locale/native_language_names.h"
#include "platform/system_theme.h"
#include "services/settings/settings_service.h"
#include "ui/app/morvek_faces.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QTranslator>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Qt's translation files name Chinese by its script region.
QString qtTranslationLocale(MorvekLocale locale) {
    // Only zh is remapped; the result is the suffix that _installToolkitTranslations appends to
    // each catalogue name, so zh looks for qtbase_zh_CN.
    return locale == MorvekLocale::zh ? u"zh_CN"_s : toQString(localeCode(locale));
}

} // namespace

MorvekFrame::MorvekFrame(MorvekScope& scope, QQmlEngine* engine)
    : _scope(scope)
    , _engine(engine)
    , _systemTheme(std::make_unique<SystemTheme>())
    , _themes{{MorvekTheme::light(), MorvekTheme::light(true)},
              {MorvekTheme::dark(), MorvekTheme::dark(true)}} {
    connect(themeMode(), &ThemeModeController::stateChanged, this, &MorvekFrame::themeChanged);
    // A change in the system's brightness matters only in system mode; in light or dark mode
    // isDark ignores it, so no signal is sent.
    connect(_systemTheme.get(), &SystemTheme::darkChanged, this, [this] {
        if (themeMode()->state() == ThemeMode::system)
            Q_EMIT themeChanged();
    });
    // Contrast follows the system in every mode.
    connect(_systemTheme.get(), &SystemTheme::highContrastChanged, this,
            &MorvekFrame::themeChanged);
    // Translators are reinstalled before localeChanged, so views that read their texts again on
    // that signal already get Qt's strings in the new language.
    connect(locale(), &MorvekLocaleController::stateChanged, this, [this] {
        _installToolkitTranslations();
        Q_EMIT localeChanged();
    });
    // The locale signal fires only on later changes, so the starting language's translations are
    // installed here; useOneLatinFont then sets the application font to its resolved Latin family.
    _installToolkitTranslations();
    useOneLatinFont();
}

// Each translator is removed from the application before the unique_ptrs in _translators destroy
// it, so the application keeps no pointer to a deleted translator.
MorvekFrame::~MorvekFrame() {
    for (const auto& translator : _translators)
        QCoreApplication::removeTranslator(translator.get());
}

// The QML engine calls this factory for the singleton; without a root scope no frame can be built,
// so the factory throws instead of returning null.
MorvekFrame* MorvekFrame::create(QQmlEngine* engine, QJSEngine*) {
    MorvekScope* scope = MorvekScope::root();
    if (!scope)
        throw std::logic_error("the views were started without the frame's root scope");
    return new MorvekFrame(*scope, engine);
}

QString MorvekFrame::title() const {
    return _scope.appSpecProvider().title;
}

QString MorvekFrame::version() const {
    return _scope.appSpecProvider().version;
}

QString MorvekFrame::makerName() const {
    return _scope.appSpecProvider().makerName;
}

QString MorvekFrame::makerUrl() const {
    return _scope.appSpecProvider().makerUrl;
}

ThemeModeController* MorvekFrame::themeMode() const {
    return &_scope.themeModeProvider();
}

MorvekLocaleController* MorvekFrame::locale() const {
    return &_scope.morvekLocaleProvider();
}

MorvekShellStringsProvider* MorvekFrame::texts() const {
    return &_scope.morvekShellStringsProvider();
}

// Each of the three modes is handled in the switch; the trailing return only covers a value
// outside them.
bool MorvekFrame::isDark() const {
    switch (themeMode()->state()) {
    case ThemeMode::light:
        return false;
    case ThemeMode::dark:
        return true;
    case ThemeMode::system:
        return _systemTheme->isDark();
    }
    return false;
}

MorvekTheme* MorvekFrame::theme() const {
    // Each bool converts to 0 or 1, so dark with high contrast picks _themes[1][1]; the frame
    // keeps ownership and QML gets a plain pointer.
    return _themes[isDark()][_systemTheme->isHighContrast()].get();
}

QString MorvekFrame::feedbackUrl() const {
    const AppSpec& spec = _scope.appSpecProvider();
    // Built from the current language and the app spec, then tagged with the "footer" source;
    // openFeedback opens this same value.
    return morvekTrackedUrl(morvekFeedbackUrl(locale()->state(), spec), u"footer", spec);
}

QStringList MorvekFrame::localeCodes() const {
    QStringList codes;
    for (const MorvekLocale each : allMorvekLocales)
        codes << toQString(localeCode(each));
    return codes;
}

int MorvekFrame::localeIndex() const {
    // localeCodes walks allMorvekLocales in the same order, so this position selects the matching
    // code there.
    return int(std::ranges::find(allMorvekLocales, locale()->state()) - allMorvekLocales.begin());
}

QString MorvekFrame::feedbackLabel() const {
    return morvekFeedbackLabel(morvekShellStringsFor(locale()->state()),
                               morvekMakerHost(makerUrl()));
}

QString MorvekFrame::settingsNotice() const {
    // Empty when the settings service gives no reason; otherwise the reason is wrapped in the
    // current language's phrase.
    const std::optional<QString> reason = _scope.settingsServiceProvider().unsavedReason();
    return reason ? morvekSettingsNotice(morvekShellStringsFor(locale()->state()), *reason)
                  : QString();
}

QString MorvekFrame::nativeName(const QString& code) const {
    // A code that names no locale comes back unchanged, so the view still shows something.
    const auto language = localeFromCode(toUtf8(code));
    return language ? nativeLanguageName(*language) : code;
}

void MorvekFrame::toggleThemeMode() {
    themeMode()->toggle();
}

void MorvekFrame::chooseLocale(const QString& code) {
    // Unknown codes are ignored; a known one goes to the locale controller, whose stateChanged
    // then reinstalls translations and emits localeChanged.
    if (const auto language = localeFromCode(toUtf8(code)))
        locale()->set(*language);
}

void MorvekFrame::openFeedback() {
    _open(feedbackUrl());
}

void MorvekFrame::openAboutLink() {
    const AppSpec& spec = _scope.appSpecProvider();
    // The maker's address is tagged "about" rather than "footer", so the two links can be told
    // apart.
    _open(morvekTrackedUrl(spec.makerUrl, u"about", spec));
}

void MorvekFrame::_open(const QString& url) {
    // Only a failure is handled; with this as the context the handler is dropped once the frame is
    // gone, and url is captured by value so it outlives this call.
    _scope.openUrl(url).onFailed(this, [this, url](const std::exception& error) {
        qWarning("could not open %s: %s", qUtf8Printable(url), error.what());
        Q_EMIT linkNotOpened();
    });
}

// Qt's own texts (text field menus, standard buttons) follow the interface language too.
void MorvekFrame::_installToolkitTranslations() {
    // The old translators are removed and destroyed first, so a language switch never leaves two
    // languages' catalogues installed at once.
    for (const auto& translator : _translators)
        QCoreApplication::removeTranslator(translator.get());
    _translators.clear();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString language = qtTranslationLocale(locale()->state());
    for (const QString& catalogue : {u"qtbase_"_s, u"qtdeclarative_"_s}) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue missing for this language is skipped without error, and Qt's untranslated
        // texts remain for it.
        if (translator->load(catalogue + language, folder)) {
            QCoreApplication::installTranslator(translator.get());
            _translators.push_back(std::move(translator));
        }
    }
    // retranslate makes qsTr bindings evaluate again against the new translators; a frame built
    // with no engine skips it.
    if (_engine)
        _engine->retranslate();
}
