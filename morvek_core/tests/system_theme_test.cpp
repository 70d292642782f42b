#include "platform/system_theme_linux.h"
#include "private_bus.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusVariant>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString appearance = u"org.freedesktop.appearance"_s;
const QString colorScheme = u"color-scheme"_s;
const QString contrast = u"contrast"_s;

// Stands in for the desktop portal's settings: holds a colour scheme and a contrast, and announces
// changes. The D-Bus method names are the portal's.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 0;
    // A portal before version 2 of the appearance settings has none.
    std::optional<uint> contrastValue = 0;
    // An older portal has Read only.
    bool hasReadOne = true;
    // Keeps the colour scheme's answers back until answerHeld().
    bool holdAnswers = false;
    std::optional<QDBusMessage> held;
    // Settings handed out, by either method.
    int answers = 0;

    void announce(const QString& nameSpace, const QString& key, uint value) {
        Q_EMIT SettingChanged(nameSpace, key, QDBusVariant(value));
    }

    void answerHeld(const QDBusConnection& bus) {
        bus.send(held->createReply(QVariant::fromValue(QDBusVariant(scheme))));
        held.reset();
    }

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        // The value inside one more variant: the shape Read has always had.
        return QDBusVariant(QVariant::fromValue(_value(nameSpace, key)));
    }

    QDBusVariant ReadOne(const QString& nameSpace, const QString& key) {
        if (!hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, u"No such method"_s);
            return {};
        }
        return _value(nameSpace, key);
    }

Q_SIGNALS:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    QDBusVariant _value(const QString& nameSpace, const QString& key) {
        const bool known =
            nameSpace == appearance && (key == colorScheme || (key == contrast && contrastValue));
        if (!known) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"no such setting"_s);
            return {};
        }
        if (key == contrast) {
            ++answers;
            return QDBusVariant(*contrastValue);
        }
        if (holdAnswers) {
            setDelayedReply(true);
            held = message();
            return {};
        }
        ++answers;
        return QDBusVariant(scheme);
    }
};

class SystemThemePortal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(_daemon.address.isEmpty()) << "dbus-daemon did not start";
        portalBus.emplace(QDBusConnection::connectToBus(_daemon.address, _portalName));
        themeBus.emplace(QDBusConnection::connectToBus(_daemon.address, _themeName));
        ASSERT_TRUE(portalBus->isConnected() && themeBus->isConnected());
        ASSERT_TRUE(portalBus->registerObject(portalPath, &portal,
                                              QDBusConnection::ExportAllSlots |
                                                  QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(portalBus->registerService(portalService));
    }

    void TearDown() override {
        portalBus.reset();
        themeBus.reset();
        QDBusConnection::disconnectFromBus(_portalName);
        QDBusConnection::disconnectFromBus(_themeName);
    }

    // Returns once the theme has handled everything the portal sent before: one sender's
    // messages arrive in order, and Qt hands them on in order. The portal answers the ping at
    // once, though, ahead of calls that are still waiting for its slots: see awaitAnswers.
    void settle() {
        QDBusPendingCallWatcher ping(themeBus->asyncCall(QDBusMessage::createMethodCall(
            portalService, portalPath, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s)));
        QSignalSpy done(&ping, &QDBusPendingCallWatcher::finished);
        ASSERT_TRUE(done.wait());
    }

    // Returns once the portal has handed out `count` settings in all and the theme has handled
    // them. A theme asks for two: the colour scheme and the contrast.
    void awaitAnswers(int count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal.answers == count; }));
        settle();
    }

    FakePortal portal;
    std::optional<QDBusConnection> portalBus;
    std::optional<QDBusConnection> themeBus;

private:
    const QString _portalName = u"system-theme-test-portal"_s;
    const QString _themeName = u"system-theme-test-theme"_s;
    PrivateBus _daemon;
};

TEST_F(SystemThemePortal, StartsLightThenTakesThePortalsAnswer) {
    const struct {
        uint scheme;
        bool hasReadOne;
        bool dark;
    } cases[] = {
        {1, true, true},  {0, true, false},  {2, true, false},
        {1, false, true}, {2, false, false}, {7, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.scheme << ", ReadOne " << c.hasReadOne);
        portal.scheme = c.scheme;
        portal.hasReadOne = c.hasReadOne;
        const int answersBefore = portal.answers;
        PortalSystemTheme theme(*themeBus);
        QSignalSpy changes(&theme, &SystemTheme::darkChanged);
        EXPECT_FALSE(theme.isDark());
        awaitAnswers(answersBefore + 2);
        EXPECT_EQ(theme.isDark(), c.dark);
        EXPECT_EQ(changes.count(), c.dark ? 1 : 0);
    }
}

TEST_F(SystemThemePortal, FollowsChangesAndSignalsOnlyRealOnes) {
    PortalSystemTheme theme(*themeBus);
    awaitAnswers(2);
    QSignalSpy changes(&theme, &SystemTheme::darkChanged);
    for (const uint scheme : {1u, 1u, 2u, 0u, 1u}) {
        portal.announce(appearance, colorScheme, scheme);
        settle();
        EXPECT_EQ(theme.isDark(), scheme == 1) << "scheme " << scheme;
    }
    std::vector<bool> signalled;
    for (const QList<QVariant>& change : changes)
        signalled.push_back(change.at(0).toBool());
    EXPECT_EQ(signalled, (std::vector<bool>{true, false, true}));
}

TEST_F(SystemThemePortal, IgnoresOtherSettings) {
    portal.scheme = 1;
    portal.contrastValue = 1;
    PortalSystemTheme theme(*themeBus);
    awaitAnswers(2);
    ASSERT_TRUE(theme.isDark());
    ASSERT_TRUE(theme.isHighContrast());
    QSignalSpy darkChanges(&theme, &SystemTheme::darkChanged);
    QSignalSpy contrastChanges(&theme, &SystemTheme::highContrastChanged);
    // Each setting is read from its own key of the appearance settings only.
    portal.announce(appearance, contrast, 0);
    portal.announce(appearance, colorScheme, 1);
    portal.announce(u"org.gnome.desktop.interface"_s, colorScheme, 0);
    portal.announce(u"org.gnome.desktop.a11y.interface"_s, contrast, 1);
    settle();
    EXPECT_TRUE(theme.isDark());
    EXPECT_FALSE(theme.isHighContrast());
    EXPECT_EQ(darkChanges.count(), 0);
    EXPECT_EQ(contrastChanges.count(), 1);
}

// "contrast": 1 asks for more, 0 (no preference) and anything else do not; a portal without the
// setting leaves ordinary contrast.
TEST_F(SystemThemePortal, FollowsTheContrastSetting) {
    const struct {
        std::optional<uint> value;
        bool hasReadOne;
        bool high;
    } cases[] = {
        {1, true, true}, {0, true, false}, {2, true, false}, {1, false, true}, {{}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "contrast " << c.value.value_or(99) << ", ReadOne " << c.hasReadOne);
        portal.contrastValue = c.value;
        portal.hasReadOne = c.hasReadOne;
        const int answersBefore = portal.answers;
        PortalSystemTheme theme(*themeBus);
        EXPECT_FALSE(theme.isHighContrast());
        awaitAnswers(answersBefore + (c.value ? 2 : 1));
        EXPECT_EQ(theme.isHighContrast(), c.high);
        EXPECT_FALSE(theme.isDark());
    }
    // And live, while the program runs.
    portal.contrastValue = 0;
    portal.hasReadOne = true;
    const int answersBefore = portal.answers;
    PortalSystemTheme theme(*themeBus);
    awaitAnswers(answersBefore + 2);
    QSignalSpy changes(&theme, &SystemTheme::highContrastChanged);
    for (const uint value : {1u, 1u, 0u}) {
        portal.announce(appearance, contrast, value);
        settle();
        EXPECT_EQ(theme.isHighContrast(), value == 1) << "contrast " << value;
    }
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SystemThemePortal, NeverWaitsForTheAnswer) {
    portal.scheme = 1;
    portal.holdAnswers = true;
    PortalSystemTheme theme(*themeBus);
    QSignalSpy changes(&theme, &SystemTheme::darkChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.held.has_value(); }));
    EXPECT_FALSE(theme.isDark());
    portal.answerHeld(*portalBus);
    ASSERT_TRUE(changes.wait());
    EXPECT_TRUE(theme.isDark());
}

TEST_F(SystemThemePortal, IsLightWithoutAPortal) {
    ASSERT_TRUE(portalBus->unregisterService(portalService));
    {
        PortalSystemTheme theme(*themeBus);
        QSignalSpy changes(&theme, &SystemTheme::darkChanged);
        settle();
        EXPECT_FALSE(theme.isDark());
        EXPECT_EQ(changes.count(), 0);
    }
    // No bus at all: nothing to ask, and nothing to wait for.
    const QString name = u"system-theme-test-nowhere"_s;
    {
        const QDBusConnection nowhere =
            QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, name);
        ASSERT_FALSE(nowhere.isConnected());
        PortalSystemTheme theme(nowhere);
        QSignalSpy changes(&theme, &SystemTheme::darkChanged);
        QCoreApplication::processEvents();
        EXPECT_FALSE(theme.isDark());
        EXPECT_EQ(changes.count(), 0);
    }
    QDBusConnection::disconnectFromBus(name);
}

} // namespace

#include "system_theme_test.moc"
