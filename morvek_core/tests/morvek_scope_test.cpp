/*
 * Tests MorvekScope, which builds each provider lazily, once, from what the bootstrap hands in:
 * app spec, settings service and locale sources. When one of these is absent, it throws
 * ProviderNotOverriddenError naming the missing provider. Sources supplies the locale inputs
 * through lambdas and counts installer reads. The locale controller resolves the language from
 * environment, saved setting, installer and system locale, and saves it on first start. Setting a
 * language saves it and swaps the shell strings in the same call. Those strings appear as Qt
 * properties that notify through textsChanged.
 */
#include "app/app_providers/morvek_scope.h"
#include "app/app_providers/morvek_shell_strings_provider.h"
#include "memory_settings.h"
#include "qt_printers.h"
#include "test_frame.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The four sources of the language, as a test sets them; counts the installer reads.
struct Sources {
    std::optional<std::string> environment;
    std::optional<std::string> installer;
    // Tests that leave this alone resolve to English.
    std::string system = "en_US";
    int installerReads = 0;

    // The lambdas capture this and read the members at call time, so a Sources must outlive any
    // scope built from it. Field changes made after get() still reach later reads. The installer
    // lambda also checks that it is asked for the "tessary" app id.
    LocaleSources get() {
        return {
            .installerLanguage =
                [this](const std::string& appId) {
                    EXPECT_EQ(appId, "tessary");
                    ++installerReads;
                    return installer;
                },
            .environment = [this] { return environment; },
            .systemLocale = [this] { return system; },
        };
    }
};

// The spec defaults to the test one; passing std::nullopt models a bootstrap without an app
// identity.
MorvekScope scopeWith(std::shared_ptr<MemorySettings> settings, Sources& sources,
                      std::optional<AppSpec> spec = testAppSpec()) {
    return MorvekScope({.appSpec = std::move(spec),
                        .settingsService = std::move(settings),
                        .localeSources = sources.get()});
}

TEST(MorvekScope, ValuesTheBootstrapDidNotProvideFailWithTheirNames) {
    // themeModeProvider fails on the settings service, not on itself, because the theme is read
    // from settings.
    MorvekScope scope({.appSpec = std::nullopt, .settingsService = nullptr});
    try {
        scope.appSpecProvider();
        // Reached only when the call did not throw.
        ADD_FAILURE();
    } catch (const ProviderNotOverriddenError& error) {
        EXPECT_STREQ(error.what(), "appSpecProvider must be overridden by MorvekBootstrap.run");
    }
    try {
        scope.themeModeProvider();
        ADD_FAILURE();
    } catch (const ProviderNotOverriddenError& error) {
        EXPECT_STREQ(error.what(),
                     "settingsServiceProvider must be overridden by MorvekBootstrap.run");
    }
}

TEST(MorvekLocaleController, ResolvesFromEnvironmentSavedInstallerAndSystem) {
    const struct {
        std::optional<std::string> environment;
        std::optional<QString> saved;
        std::optional<std::string> installer;
        std::string system;
        MorvekLocale expected;
        // Each entry is a settings write recorded as "key=value".
        QStringList writes; // what the first start saves
        int installerReads;
    } cases[] = {
        {"de", u"ru"_s, {}, "en_US", MorvekLocale::de, {}, 0},
        {"xx", u"ru"_s, {}, "en_US", MorvekLocale::ru, {}, 0},
        {{}, {}, "russian", "en_US", MorvekLocale::ru, {u"locale=ru"_s}, 1},
        {{}, {}, {}, "pt-BR", MorvekLocale::pt, {u"locale=pt"_s}, 1},
        {{}, {}, {}, "nb-NO", MorvekLocale::en, {u"locale=en"_s}, 1},
        {{}, {}, "german", "ko_KR", MorvekLocale::ko, {u"locale=ko"_s}, 1},
        // The environment decides, and the first start still remembers it.
        {"ja", {}, "russian", "en_US", MorvekLocale::ja, {u"locale=ja"_s}, 1},
        // Something saved, even unrecognised, keeps the installer unread and is not corrected.
        {{}, u"xx"_s, "russian", "sv_SE", MorvekLocale::sv, {}, 0},
        {{}, u" zh_CN "_s, {}, "en_US", MorvekLocale::zh, {}, 0},
    };
    // Each case gets fresh settings. The pre-seeded value is written first, then writes is
    // cleared, so only the controller's own writes are compared. For example, environment "xx"
    // with saved "ru" skips the unknown code, takes "ru", writes nothing and never asks the
    // installer.
    for (const auto& c : cases) {
        auto settings = std::make_shared<MemorySettings>();
        if (c.saved)
            settings->setString(u"locale"_s, *c.saved);
        settings->writes.clear();
        Sources sources{c.environment, c.installer, c.system};
        MorvekScope scope = scopeWith(settings, sources);
        const std::string name = c.system + " " + c.saved.value_or(u"-"_s).toStdString();
        EXPECT_EQ(scope.morvekLocaleProvider().state(), c.expected) << name;
        EXPECT_EQ(settings->writes, c.writes) << name;
        EXPECT_EQ(sources.installerReads, c.installerReads) << name;
    }
}

// The installer lookup needs the app id, so with no spec only a saved locale lets resolution
// succeed.
TEST(MorvekLocaleController, ReadsTheIdentityOnlyWhenNothingIsSaved) {
    Sources sources;
    auto saved = std::make_shared<MemorySettings>(
        std::initializer_list<std::pair<QString, QString>>{{u"locale"_s, u"de"_s}});
    MorvekScope withSaved = scopeWith(saved, sources, std::nullopt);
    EXPECT_EQ(withSaved.morvekLocaleProvider().state(), MorvekLocale::de);

    MorvekScope firstStart = scopeWith(std::make_shared<MemorySettings>(), sources, std::nullopt);
    // Nothing saved forces the installer read, which needs the missing app spec.
    EXPECT_THROW(firstStart.morvekLocaleProvider(), ProviderNotOverriddenError);
}

TEST(MorvekLocaleController, SetChangesEveryTextInTheSameTurnAndSaves) {
    auto settings = std::make_shared<MemorySettings>();
    Sources sources;
    // On first start the system locale en_US resolves to English and is saved, which gives the
    // first of the two writes checked below.
    MorvekScope scope = scopeWith(settings, sources);
    MorvekShellStringsProvider& shell = scope.morvekShellStringsProvider();
    EXPECT_EQ(&shell.strings(), &MorvekShellStringsEn);
    QSignalSpy shellChanges(&shell, &MorvekShellStringsProvider::textsChanged);

    scope.morvekLocaleProvider().set(MorvekLocale::ko);

    EXPECT_EQ(scope.morvekLocaleProvider().state(), MorvekLocale::ko);
    EXPECT_EQ(shellChanges.count(), 1); // delivered synchronously, before any event loop turn
    EXPECT_EQ(&shell.strings(), &MorvekShellStringsKo);
    EXPECT_EQ(shell.close(), u"닫기"_s);
    EXPECT_EQ(settings->writes, (QStringList{u"locale=en"_s, u"locale=ko"_s}));
}

// Switching to Japanese first makes every property value differ from the English default, so a
// property still reading the old table would fail.
TEST(MorvekShellStringsProvider, ShowsEveryViewTextAsAPropertyThatFollowsTheLanguage) {
    auto settings = std::make_shared<MemorySettings>();
    Sources sources;
    MorvekScope scope = scopeWith(settings, sources);
    MorvekShellStringsProvider& shell = scope.morvekShellStringsProvider();
    scope.morvekLocaleProvider().set(MorvekLocale::ja);
    const QMetaObject& meta = MorvekShellStringsProvider::staticMetaObject;
    const auto check = [&](const char* member, std::string_view expected) {
        // ASSERT_TRUE inside the lambda only returns from the lambda, so later members are still
        // checked.
        const QMetaProperty property = meta.property(meta.indexOfProperty(member));
        ASSERT_TRUE(property.isValid()) << member;
        EXPECT_EQ(property.notifySignal().name(), "textsChanged") << member;
        EXPECT_EQ(property.read(&shell).toString(), QString::fromUtf8(expected)) << member;
    };
// MORVEK_SHELL_VIEW_STRINGS applies this to each view string member, comparing the property of
// that name with the same member of the Japanese table.
#define MORVEK_TEST_CHECK(member) check(#member, MorvekShellStringsJa.member);
    MORVEK_SHELL_VIEW_STRINGS(MORVEK_TEST_CHECK)
#undef MORVEK_TEST_CHECK
    // The parts that callers put together are no view's business.
    EXPECT_EQ(meta.indexOfProperty("feedbackBeforeHost"), -1);
    // Texts outside the view list must have no property.
    EXPECT_EQ(meta.indexOfProperty("settingsNotSaved"), -1);
}

// The seeded "dark" shows the theme provider reads settings. One installer read after two locale
// calls shows resolution ran once.
TEST(MorvekScope, CreatesEachProviderOnceOnFirstUse) {
    auto settings = std::make_shared<MemorySettings>(
        std::initializer_list<std::pair<QString, QString>>{{u"themeMode"_s, u"dark"_s}});
    Sources sources;
    MorvekScope scope = scopeWith(settings, sources);
    EXPECT_EQ(&scope.themeModeProvider(), &scope.themeModeProvider());
    EXPECT_EQ(scope.themeModeProvider().state(), ThemeMode::dark);
    EXPECT_EQ(&scope.morvekLocaleProvider(), &scope.morvekLocaleProvider());
    EXPECT_EQ(sources.installerReads, 1);
    // Comparing the address of id shows the same AppSpec object comes back each time.
    EXPECT_EQ(&scope.appSpecProvider().id, &scope.appSpecProvider().id);
    // The settings provider returns the very object injected, not a copy.
    EXPECT_EQ(&scope.settingsServiceProvider(), settings.get());
}

} // namespace
