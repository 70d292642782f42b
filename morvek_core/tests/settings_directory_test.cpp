/*
 * Tests where settings and state are stored. joinWindowsPath and windowsSettingsDirectory take
 * their inputs as arguments and are tested with fixed strings on every platform. settingsDirectory
 * and stateFolder read the environment, which ScopedEnvironment sets for each case; each is tested
 * in its platform's branch, with APPDATA on Windows and the XDG rules elsewhere. The layout is the
 * "Morvek" folder and then the app id, unless MORVEK_DATA_DIR names a folder that takes the app id
 * directly.
 */
#include "qt_printers.h"
#include "scoped_environment.h"
#include "services/settings/settings_directory.h"
#include "settings/settings_folder.h"
#include "settings/windows_path.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Only the id is set; every expected path ends in it.
AppSpec tessarySpec() {
    AppSpec spec;
    spec.id = u"tessary"_s;
    return spec;
}

// Parts are joined with a backslash, empty parts are skipped, and no separator is added after a
// part that already ends in "\" or "/".
TEST(WindowsPath, JoinsByWindowsRules) {
    const struct {
        std::vector<std::string_view> parts;
        std::string expected;
    } cases[] = {
        {{"C:\\Users\\a\\AppData\\Roaming", "Morvek", "tessary"},
         "C:\\Users\\a\\AppData\\Roaming\\Morvek\\tessary"},
        // No separator after a part that already ends in one, of either kind.
        {{"D:\\data\\", "tessary"}, "D:\\data\\tessary"},
        {{"D:/data/", "tessary"}, "D:/data/tessary"},
        {{"C:\\", "Morvek"}, "C:\\Morvek"},
        {{"\\\\server\\share", "Morvek"}, "\\\\server\\share\\Morvek"},
        // Empty parts are skipped, wherever they are.
        {{"", "Morvek", "tessary"}, "Morvek\\tessary"},
        {{"a", "", "b", ""}, "a\\b"},
        {{""}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinWindowsPath(c.parts), c.expected) << c.expected;
}

// The arguments are the data folder, APPDATA (nullopt when unset), the temporary folder and the
// app id. A non-empty data folder wins. Otherwise APPDATA is used, and when it is unset, the
// temporary folder. An empty APPDATA is dropped by the join, which leaves the relative
// "Morvek\tessary".
TEST(WindowsPath, SettingsDirectoryFollowsTheEnvironment) {
    const std::string roaming = "C:\\Users\\a\\AppData\\Roaming";
    const std::string temp = "C:\\Users\\a\\AppData\\Local\\Temp";
    const struct {
        const char* name;
        std::string dataDir; // empty when unset
        std::optional<std::string> appData;
        std::string expected;
    } cases[] = {
        {"roaming profile", "", roaming, roaming + "\\Morvek\\tessary"},
        {"data folder replaces the maker's folder", "E:\\portable", roaming,
         "E:\\portable\\tessary"},
        {"data folder ending in a backslash", "E:\\portable\\", roaming, "E:\\portable\\tessary"},
        {"no APPDATA: temporary folder", "", std::nullopt, temp + "\\Morvek\\tessary"},
        {"empty APPDATA is skipped, not replaced", "", "", "Morvek\\tessary"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsSettingsDirectory(c.dataDir, c.appData, temp, "tessary"), c.expected)
            << c.name;
}

#if defined(Q_OS_WIN)
TEST(SettingsDirectory, ReadsTheEnvironment) {
    const ScopedEnvironment dataDir("MORVEK_DATA_DIR", u""_s);
    const ScopedEnvironment appData("APPDATA", u"C:\\Roaming"_s);
    EXPECT_EQ(settingsDirectory(tessarySpec()), u"C:\\Roaming\\Morvek\\tessary"_s);
}
#else
TEST(SettingsDirectory, FollowsTheEnvironmentAndTheXdgRules) {
    // HOME points into a fresh temporary folder, so the defaults resolve there. The final check
    // shows that computing the path created no folder.
    QTemporaryDir home;
    const ScopedEnvironment homeVariable("HOME", home.path());
    const QString byDefault = home.path() + u"/.config/Morvek/tessary"_s;
    const struct {
        const char* name;
        std::optional<QString> dataDir;
        std::optional<QString> configHome;
        QString expected;
    } cases[] = {
        {"defaults", std::nullopt, std::nullopt, byDefault},
        {"data folder replaces the maker's folder", u"/srv/data"_s, u"/xdg"_s,
         u"/srv/data/tessary"_s},
        {"data folder ending in a slash", u"/srv/data/"_s, std::nullopt, u"/srv/data/tessary"_s},
        {"empty data folder counts as unset", u""_s, u"/xdg"_s, u"/xdg/Morvek/tessary"_s},
        {"empty XDG_CONFIG_HOME", std::nullopt, u""_s, byDefault},
        {"relative XDG_CONFIG_HOME is ignored", std::nullopt, u"config"_s, byDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each pass of the loop, so each case sees only its own values.
        const ScopedEnvironment dataDir("MORVEK_DATA_DIR", c.dataDir);
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(settingsDirectory(tessarySpec()), c.expected);
    }
    EXPECT_FALSE(QDir(home.path() + u"/.config"_s).exists());
}

// The data folder wins. Otherwise an absolute XDG_STATE_HOME is used, and then HOME/.local/state;
// relative values are ignored. With neither a usable state home nor a usable home, the result is
// nullopt. In the empty case, the empty data folder and the empty state home count as unset too.
TEST(StateFolder, FollowsTheXdgRulesAndIsNoneWithoutAHome) {
    const struct {
        const char* name;
        std::optional<QString> dataDir;
        std::optional<QString> home;
        std::optional<QString> stateHome;
        std::optional<std::string> expected;
    } cases[] = {
        {"defaults", std::nullopt, u"/home/a"_s, std::nullopt,
         "/home/a/.local/state/Morvek/tessary"},
        {"XDG_STATE_HOME", std::nullopt, u"/home/a"_s, u"/state"_s, "/state/Morvek/tessary"},
        {"relative XDG_STATE_HOME is ignored", std::nullopt, u"/home/a"_s, u"state"_s,
         "/home/a/.local/state/Morvek/tessary"},
        {"XDG_STATE_HOME without a home", std::nullopt, std::nullopt, u"/state"_s,
         "/state/Morvek/tessary"},
        {"the data folder holds everything", u"/srv/data"_s, u"/home/a"_s, u"/state"_s,
         "/srv/data/tessary"},
        {"no home, no state folder", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"an empty home is none", u""_s, u""_s, u""_s, std::nullopt},
        {"a relative home is none", std::nullopt, u"home"_s, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment dataDir("MORVEK_DATA_DIR", c.dataDir);
        const ScopedEnvironment home("HOME", c.home);
        const ScopedEnvironment stateHome("XDG_STATE_HOME", c.stateHome);
        EXPECT_EQ(stateFolder("tessary"), c.expected);
    }
}
#endif

} // namespace
