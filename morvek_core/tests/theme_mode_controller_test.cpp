/*
 * Checks how ThemeModeController reads the stored "themeMode" string, how toggle cycles the modes,
 * and how every change is saved through a SettingsService, with MemorySettings recording the
 * writes in order.
 */
#include "app/app_providers/theme_mode_controller.h"
#include "memory_settings.h"
#include "qt_printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ThemeModeController, RecognisesOnlyTheExactStoredNames) {
    const struct {
        std::optional<QString> stored;
        ThemeMode expected;
    } cases[] = {
        {u"light"_s, ThemeMode::light},    {u"dark"_s, ThemeMode::dark},
        {u"system"_s, ThemeMode::system},  {u"Dark"_s, ThemeMode::system},
        {u" dark"_s, ThemeMode::system},   {u"sepia"_s, ThemeMode::system},
        {std::nullopt, ThemeMode::system},
    };
    for (const auto& c : cases) {
        MemorySettings settings;
        if (c.stored)
            settings.setString(u"themeMode"_s, *c.stored);
        // Clears the seeding write so the check below sees only writes the controller makes:
        // reading the setting at construction, even an unknown name, saves nothing.
        settings.writes.clear();
        ThemeModeController controller(settings);
        EXPECT_EQ(controller.state(), c.expected) << c.stored.value_or(u"-"_s).toStdString();
        EXPECT_TRUE(settings.writes.isEmpty());
    }
}

TEST(ThemeModeController, TogglesThroughTheCycleSavingEveryStep) {
    MemorySettings settings{{u"themeMode"_s, u"dark"_s}};
    ThemeModeController controller(settings);
    QSignalSpy changes(&controller, &ThemeModeController::stateChanged);
    // Starting from dark, toggle goes to system, then light, then dark again, so the cycle runs
    // light, dark, system.
    for (const ThemeMode expected : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
        controller.toggle();
        EXPECT_EQ(controller.state(), expected);
    }
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(settings.writes,
              (QStringList{u"themeMode=system"_s, u"themeMode=light"_s, u"themeMode=dark"_s}));
}

TEST(ThemeModeController, SetChangesTheStateBeforeTheSaveCompletes) {
    // A store whose writes never finish: the new mode is visible all the same.
    class PendingSettings : public MemorySettings {
    public:
        QFuture<void> setString(const QString& key, const QString& value) override {
            MemorySettings::setString(key, value);
            return pending.future();
        }
        // Nothing starts or finishes this promise until the test does, so every write to this
        // store stays pending.
        QPromise<void> pending;
    } settings;
    ThemeModeController controller(settings);
    const QFuture<void> saved = controller.set(ThemeMode::dark);
    EXPECT_EQ(controller.state(), ThemeMode::dark);
    EXPECT_FALSE(saved.isFinished());
    // The future from set finishes only once the store's write finishes, so set hands back the
    // store's own save and not a ready future.
    settings.pending.start();
    settings.pending.finish();
    EXPECT_TRUE(saved.isFinished());
}

} // namespace
