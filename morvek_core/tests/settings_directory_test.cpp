#include "qt_printers.h"
#include "services/settings/settings_directory.h"
#include "services/settings/windows_path.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Sets an environment variable, or with nullopt removes it, and puts it back as it was at the
// end of the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QString>& value)
        : _name(name)
        , _old(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value ? std::optional(value->toLocal8Bit()) : std::nullopt);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { set(_old); }

private:
    void set(const std::optional<QByteArray>& value) const {
        if (value)
            qputenv(_name, *value);
        else
            qunsetenv(_name);
    }

    const char* _name;
    std::optional<QByteArray> _old;
};

AppSpec tessarySpec() {
    AppSpec spec;
    spec.id = u"tessary"_s;
    return spec;
}

TEST(WindowsPath, JoinsByWindowsRules) {
    const struct {
        QStringList parts;
        QString expected;
    } cases[] = {
        {{u"C:\\Users\\a\\AppData\\Roaming"_s, u"Morvek"_s, u"tessary"_s},
         u"C:\\Users\\a\\AppData\\Roaming\\Morvek\\tessary"_s},
        // No separator after a part that already ends in one, of either kind.
        {{u"D:\\data\\"_s, u"tessary"_s}, u"D:\\data\\tessary"_s},
        {{u"D:/data/"_s, u"tessary"_s}, u"D:/data/tessary"_s},
        {{u"C:\\"_s, u"Morvek"_s}, u"C:\\Morvek"_s},
        {{u"\\\\server\\share"_s, u"Morvek"_s}, u"\\\\server\\share\\Morvek"_s},
        // Empty parts are skipped, wherever they are.
        {{u""_s, u"Morvek"_s, u"tessary"_s}, u"Morvek\\tessary"_s},
        {{u"a"_s, u""_s, u"b"_s, u""_s}, u"a\\b"_s},
        {{u""_s}, u""_s},
        {{}, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinWindowsPath(c.parts), c.expected) << c.parts.join(u'|').toStdString();
}

TEST(WindowsPath, SettingsDirectoryFollowsTheEnvironment) {
    const QString roaming = u"C:\\Users\\a\\AppData\\Roaming"_s;
    const QString temp = u"C:\\Users\\a\\AppData\\Local\\Temp"_s;
    const struct {
        const char* name;
        QString dataDir; // empty when unset
        std::optional<QString> appData;
        QString expected;
    } cases[] = {
        {"roaming profile", u""_s, roaming, roaming + u"\\Morvek\\tessary"_s},
        {"data folder replaces the maker's folder", u"E:\\portable"_s, roaming,
         u"E:\\portable\\tessary"_s},
        {"data folder ending in a backslash", u"E:\\portable\\"_s, roaming,
         u"E:\\portable\\tessary"_s},
        {"no APPDATA: temporary folder", u""_s, std::nullopt, temp + u"\\Morvek\\tessary"_s},
        {"empty APPDATA is skipped, not replaced", u""_s, u""_s, u"Morvek\\tessary"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsSettingsDirectory(c.dataDir, c.appData, temp, u"tessary"_s), c.expected)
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
        const ScopedEnvironment dataDir("MORVEK_DATA_DIR", c.dataDir);
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(settingsDirectory(tessarySpec()), c.expected);
    }
    EXPECT_FALSE(QDir(home.path() + u"/.config"_s).exists());
}
#endif

} // namespace
