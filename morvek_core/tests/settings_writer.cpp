// Writes settings in a folder forever, each write awaited before the next, so that a test can
// kill it at any moment of a write. Usage: morvek_settings_writer <folder>
#include "async/await_future.h"
#include "services/settings/json_settings_service.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: morvek_settings_writer <folder>\n", stderr);
        return 2;
    }
    try {
        JsonSettingsService store(arguments[1]);
        const auto write = [&store](const QString& key, const QString& value) {
            awaitFuture(store.setString(key, value)).waitForFinished(); // rethrows its error
        };
        // Values grow to a few hundred kilobytes, so that a write takes long enough to be cut
        // in its middle, then start small again.
        for (qsizetype round = 0;; ++round) {
            const qsizetype length = (round % 64) * 4096;
            write(u"round"_s, QString::number(round));
            write(u"payload"_s, QString(length, u'x'));
            write(u"themeMode"_s, round % 2 ? u"dark"_s : u"light"_s);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
