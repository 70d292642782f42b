#include "app/app_providers/morvek_scope.h"
#include "engine/plugin_interfaces.h"
#include "engine/plugin_registry.h"
#include "services/settings/settings_service.h"
#include "test_frame.h"
#include "ui/app/morvek_bootstrap.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Morvek_CorePlugin)

using namespace Qt::StringLiterals;

namespace {

// A window manager whose every request fails, as a broken native side would.
class FailingWindowManager : public QObject, public engine::WindowManagerInterface {
    Q_OBJECT
    Q_INTERFACES(engine::WindowManagerInterface)

public:
    bool ensureInitialized() const override { return false; }
    bool waitUntilReadyToShow(const engine::WindowOptions&, std::function<void()>) override {
        return false;
    }
    bool show() override { return false; }
    bool focus() override { return false; }
};

const AppSpec spec = testAppSpec();

class BootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("MORVEK_DATA_DIR", data.path().toUtf8());
        qputenv("MORVEK_LOCALE", "de");
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    void TearDown() override {
        qunsetenv("MORVEK_DATA_DIR");
        qunsetenv("MORVEK_LOCALE");
    }

    engine::EntryContext context(QObject* plugins) {
        return {.qmlEngine = view.engine(),
                .window = &view,
                .plugins = plugins,
                .argc = 0,
                .argv = nullptr};
    }

    // The application root the bootstrap put into the window, or null.
    QQuickItem* appRoot() const {
        const auto children = view.contentItem()->childItems();
        return children.isEmpty() ? nullptr : children.constFirst();
    }

    QTemporaryDir data;
    QQuickView view;
};

TEST_F(BootstrapTest, StartsWithoutAnyWindowManager) {
    MorvekBootstrap::run(spec, context(nullptr), {u"QtQuick"_s, u"Item"_s});
    ASSERT_TRUE(appRoot());
    // MorvekApp, showing the home it was given.
    EXPECT_TRUE(appRoot()->property("home").isValid());
    EXPECT_TRUE(appRoot()->findChild<QObject*>(u"home"_s));
    ASSERT_TRUE(MorvekScope::root());
    EXPECT_EQ(MorvekScope::root()->appSpecProvider().title, u"Tessary"_s);
    // The settings were opened in the data folder, before the views read the language.
    EXPECT_EQ(MorvekScope::root()->morvekLocaleProvider().state(), MorvekLocale::de);
    EXPECT_EQ(MorvekScope::root()->settingsServiceProvider().getString(u"locale"_s), u"de"_s);
}

TEST_F(BootstrapTest, StartsWhenTheWindowManagerFails) {
    QObject plugins;
    auto* manager = new FailingWindowManager;
    manager->setObjectName(u"window_manager"_s);
    manager->setParent(&plugins);
    EXPECT_NO_THROW(MorvekBootstrap::run(spec, context(&plugins), {u"QtQuick"_s, u"Item"_s}));
    EXPECT_TRUE(appRoot());
    EXPECT_NE(view.title(), u"Tessary"_s); // the window keeps what the host gave it
}

TEST_F(BootstrapTest, RunsWithSettingsForThisRunOnlyWhenTheirFolderCannotBeMade) {
    const QString occupied = data.filePath(u"occupied"_s);
    QFile file(occupied);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("MORVEK_DATA_DIR", occupied.toUtf8()); // the folder would be inside a file

    MorvekBootstrap::run(spec, context(nullptr), {u"Morvek.Core"_s, u"MorvekShell"_s});
    ASSERT_TRUE(appRoot());
    const SettingsService& settings = MorvekScope::root()->settingsServiceProvider();
    const QString reason = u"Not a directory ("_s + occupied + u"/tessary)"_s;
    EXPECT_EQ(settings.unsavedReason(), reason);
    EXPECT_EQ(settings.getString(u"locale"_s), u"de"_s); // stored, for this run

    // The shell says so once, in the interface language, instead of a blank window.
    auto* snackbar = appRoot()->findChild<QQuickItem*>(u"snackbar"_s);
    ASSERT_TRUE(snackbar);
    EXPECT_EQ(snackbar->property("text").toString(),
              u"Einstellungen können nicht gespeichert werden: "_s + reason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return snackbar->opacity() == 1.0; }, 2000));
    EXPECT_EQ(file.size(), 0);
}

} // namespace

#include "bootstrap_test.moc"
