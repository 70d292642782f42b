/*
 * Tests the Linux save dialog that asks the desktop portal's FileChooser over D-Bus, against a
 * fake chooser on a private bus. For each test, a PrivateBus supplies an address, and two named
 * connections join it. One connection exports FakeFileChooser under the portal's service name and
 * path; the other is the one chooseSaveFileWithPortal asks through. The fake records what SaveFile
 * received, returns a request object path, and then emits Response on that path with the answer
 * the test set. Pattern and Filter mirror the portal's filter structure, so the sent options can
 * be decoded and a chosen filter encoded.
 */
#include "async/await_future.h"
#include "platform/save_file_dialog_linux.h"
#include "private_bus.h"
#include "qt_printers.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The portal's file type as it travels: a name and its (kind, pattern) pairs.
struct Pattern {
    // In the portal's filters, kind 0 is a glob pattern and kind 1 a MIME type.
    uint kind = 0;
    QString glob;
};
struct Filter {
    QString name;
    QList<Pattern> patterns;
};

// beginStructure and endStructure make each value a D-Bus struct: Pattern as (us), Filter as
// (sa(us)). The field order must match the portal's signature.
QDBusArgument& operator<<(QDBusArgument& argument, const Pattern& pattern) {
    argument.beginStructure();
    argument << pattern.kind << pattern.glob;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, Pattern& pattern) {
    argument.beginStructure();
    argument >> pattern.kind >> pattern.glob;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const Filter& filter) {
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, Filter& filter) {
    argument.beginStructure();
    argument >> filter.name >> filter.patterns;
    argument.endStructure();
    return argument;
}

} // namespace

// These macros specialize templates at global scope, so they stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Pattern)
Q_DECLARE_METATYPE(Filter)

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;

// Stands in for the portal's file chooser: records each request and answers on the request's
// object as the portal does, with what the test set.
class FakeFileChooser : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    // The answer: 0 chosen, 1 cancelled; the file's URI and the filter named as chosen.
    uint response = 0;
    QString uri;
    std::optional<QString> chosenFilter;

    // The arguments of the latest SaveFile call, which tests read after choose() returns.
    QString parent;
    QString title;
    QVariantMap options;

public Q_SLOTS:
    QDBusObjectPath SaveFile(const QString& parentWindow, const QString& dialogTitle,
                             const QVariantMap& dialogOptions) {
        parent = parentWindow;
        title = dialogTitle;
        options = dialogOptions;
        // The portal's request path comes from the caller's unique bus name, without its leading
        // ":" and with dots turned into underscores, plus the caller's handle token. For example,
        // ":1.42" gives /org/freedesktop/portal/desktop/request/1_42/<token>.
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = portalPath + u"/request/"_s + sender + u'/' +
                             dialogOptions.value(u"handle_token"_s).toString();
        // After the reply, as the portal answers once the user has chosen.
        QTimer::singleShot(0, this, [this, path, bus = connection()] {
            QVariantMap results{{u"uris"_s, QStringList{uri}}};
            if (chosenFilter)
                results.insert(u"current_filter"_s,
                               QVariant::fromValue(Filter{*chosenFilter, {{0, u"*"_s}}}));
            QDBusMessage answer = QDBusMessage::createSignal(
                path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
            // Response carries the uint code and then the results map, in that order.
            answer << response << results;
            bus.send(answer);
        });
        return QDBusObjectPath(path);
    }
};

// The parent is sent as "x11:" plus the id in hex, so 0x2a gives "x11:2a". The suggested name gets
// the first type's extension.
const SaveFileRequest request{
    .title = u"Save report"_s,
    .suggestedName = u"tessary-2026-12-03"_s,
    .types = {{u"Plain text"_s, u"txt"_s}, {u"JSON data"_s, u"json"_s}, {u"Web page"_s, u"html"_s}},
    .parentWindow = 0x2a,
};

class SaveFileDialogPortal : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before any marshalling of these types, whether options are decoded or
        // a filter is sent.
        qDBusRegisterMetaType<Pattern>();
        qDBusRegisterMetaType<QList<Pattern>>();
        qDBusRegisterMetaType<Filter>();
        ASSERT_FALSE(_daemon.address.isEmpty()) << "dbus-daemon did not start";
        // Separate connections make the app's request travel through the daemon as from another
        // peer, with its own unique name.
        portalBus.emplace(QDBusConnection::connectToBus(_daemon.address, u"chooser"_s));
        appBus.emplace(QDBusConnection::connectToBus(_daemon.address, u"app"_s));
        ASSERT_TRUE(portalBus->isConnected() && appBus->isConnected());
        ASSERT_TRUE(
            portalBus->registerObject(portalPath, &chooser, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus->registerService(portalService));
    }

    // Named connections stay registered until they are disconnected by name, so each test starts
    // with fresh ones.
    void TearDown() override {
        portalBus.reset();
        appBus.reset();
        QDBusConnection::disconnectFromBus(u"chooser"_s);
        QDBusConnection::disconnectFromBus(u"app"_s);
    }

    std::optional<SaveFileChoice> choose() {
        // result() on a failed future rethrows its exception, which the test without a portal
        // relies on.
        return awaitFuture(chooseSaveFileWithPortal(*appBus, request), 30s).result();
    }

    FakeFileChooser chooser;
    std::optional<QDBusConnection> portalBus;
    std::optional<QDBusConnection> appBus;

private:
    PrivateBus _daemon;
};

TEST_F(SaveFileDialogPortal, AsksWithTheTitleNameAndTypesOfTheRequest) {
    chooser.uri = u"file:///home/me/report.txt"_s;
    choose();
    EXPECT_EQ(chooser.parent, u"x11:2a"_s);
    EXPECT_EQ(chooser.title, u"Save report"_s);
    EXPECT_EQ(chooser.options.value(u"current_name"_s), u"tessary-2026-12-03.txt"_s);
    EXPECT_TRUE(chooser.options.value(u"modal"_s).toBool());
    // The options still hold marshalled arguments; qdbus_cast decodes them with the operators
    // above.
    const auto filters = qdbus_cast<QList<Filter>>(chooser.options.value(u"filters"_s));
    ASSERT_EQ(filters.size(), 3);
    for (qsizetype i = 0; i < filters.size(); ++i) {
        EXPECT_EQ(filters[i].name, request.types[i].name);
        ASSERT_EQ(filters[i].patterns.size(), 1);
        EXPECT_EQ(filters[i].patterns[0].kind, 0u);
        EXPECT_EQ(filters[i].patterns[0].glob, u"*."_s + request.types[i].extension);
    }
    EXPECT_EQ(qdbus_cast<Filter>(chooser.options.value(u"current_filter"_s)).name, u"Plain text"_s);
}

// The file name the user typed and the type the portal names decide the file and its type.
TEST_F(SaveFileDialogPortal, AnswersWithTheFileAndItsType) {
    struct Case {
        QString uri;
        std::optional<QString> filter;
        SaveFileChoice expected;
    };
    // A name without an extension takes the named filter's extension and index. An extension that
    // is typed is kept and decides the type, matched without regard to case, even against the
    // named filter. Without a filter, the extension alone decides. An unknown filter falls back to
    // the first type, adding ".txt". The URI is percent-decoded.
    const Case cases[] = {
        {u"file:///home/me/report"_s, u"JSON data"_s, {u"/home/me/report.json"_s, 1}},
        {u"file:///home/me/report.HTML"_s, u"Plain text"_s, {u"/home/me/report.HTML"_s, 2}},
        {u"file:///home/me/report.txt"_s, std::nullopt, {u"/home/me/report.txt"_s, 0}},
        {u"file:///home/me/My%20report"_s, u"Unknown"_s, {u"/home/me/My report.txt"_s, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri.toStdString());
        chooser.uri = c.uri;
        chooser.chosenFilter = c.filter;
        EXPECT_EQ(choose(), c.expected);
    }
}

TEST_F(SaveFileDialogPortal, CancellingChoosesNothing) {
    // Code 1 means cancelled; the fake still sends a URI, yet nothing is chosen.
    chooser.response = 1;
    EXPECT_EQ(choose(), std::nullopt);
}

// Then the caller shows the toolkit's dialog instead.
TEST_F(SaveFileDialogPortal, WithoutAPortalThereIsNoPlatformDialog) {
    // Without the service name the request finds no portal. The second half uses a bus path that
    // does not exist, so that connection never connects, with the same outcome.
    ASSERT_TRUE(portalBus->unregisterService(portalService));
    EXPECT_THROW(choose(), NoPlatformSaveDialog);

    const QString name = u"save-dialog-test-nowhere"_s;
    const QDBusConnection nowhere =
        QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, name);
    EXPECT_THROW(awaitFuture(chooseSaveFileWithPortal(nowhere, request), 30s).result(),
                 NoPlatformSaveDialog);
    QDBusConnection::disconnectFromBus(name);
}

} // namespace

#include "save_file_dialog_test.moc"
