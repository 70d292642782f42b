#include "async/await_future.h"
#include "platform/url_opener.h"
#include "qt_printers.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Stands in for the browser: the system hands it every address of the schemes it is registered
// for, so nothing is launched.
class RecordingHandler : public QObject {
    Q_OBJECT

public:
    explicit RecordingHandler(const QStringList& schemes)
        : _schemes(schemes) {
        for (const QString& scheme : _schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~RecordingHandler() override {
        for (const QString& scheme : _schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList received;

public Q_SLOTS:
    void open(const QUrl& url) { received.append(url.toString(QUrl::FullyEncoded)); }

private:
    QStringList _schemes;
};

// The message the awaited future failed with, or a note that it did not fail.
std::string _failure(const QString& url) {
    QFuture<void> future = awaitFuture(openUrl(url), 5s);
    if (!future.isFinished())
        return "(unfinished)";
    try {
        future.waitForFinished();
    } catch (const OpenUrlError& error) {
        return error.what();
    }
    return "(succeeded)";
}

TEST(UrlOpener, HandsWebAddressesToTheSystemUnchanged) {
    RecordingHandler handler({u"https"_s, u"http"_s});
    const QStringList urls = {
        u"https://morvek.example/de/feedback/?utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0"_s,
        u"https://morvek.example?utm_source=tessary&utm_medium=about&utm_campaign=v0.1.0"_s,
        u"http://morvek.example:8080/a%20b?q=x+y#top"_s,
    };
    for (const QString& url : urls)
        EXPECT_EQ(_failure(url), "(succeeded)") << url.toStdString();
    EXPECT_EQ(handler.received, urls);
}

TEST(UrlOpener, FailsWithTheAddressWhenNothingOpensIt) {
    // The offscreen platform hands addresses to no program at all; elsewhere a browser could open.
    if (QGuiApplication::platformName() != u"offscreen")
        GTEST_SKIP() << "needs the offscreen platform";
    const QString url = u"https://morvek.example/feedback/?utm_medium=footer"_s;
    EXPECT_EQ(_failure(url), "could not open \"" + url.toStdString() + "\"");
}

TEST(UrlOpener, RefusesWhatIsNotAWebAddress) {
    // Handlers for every scheme involved, so that a refused address that slipped through would
    // be recorded instead of opened.
    RecordingHandler handler(
        {u"https"_s, u"http"_s, u"file"_s, u"tessary-test"_s, u"javascript"_s, u"ftp"_s});
    const QString urls[] = {
        u"tessary-test:payload"_s,
        u"file:///bin/sh"_s,
        u"/usr/bin/xterm"_s,
        u"calc.exe"_s,
        u"javascript:alert(1)"_s,
        u"ftp://morvek.example/"_s,
        u"https://"_s,
        u"https:///feedback/"_s,
        u"https://morvek example/"_s,
        u"https://morvek.example/%zz"_s,
        u""_s,
    };
    for (const QString& url : urls) {
        EXPECT_EQ(_failure(url), "not a web address: \"" + url.toStdString() + "\"")
            << url.toStdString();
    }
    EXPECT_TRUE(handler.received.isEmpty()) << handler.received.join(u' ').toStdString();
}

} // namespace

#include "url_opener_test.moc"
