// Writes settings in a folder forever, each write awaited before the next, so that a test can
// kill it at any moment of a write. Before each write it prints the write's number on a line of
// its own, and the value it writes begins with its process id and that number
// ("<id>:<number>:xxx…"), so that a test knows which writes had begun and which one reached the
// file. Usage: morvek_settings_writer <folder>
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
        const QString id = QString::number(QCoreApplication::applicationPid());
        // Values grow to a few hundred kilobytes, so that a write takes long enough to be cut
        // in its middle, then start small again.
        for (qint64 write = 1;; ++write) {
            std::printf("%lld\n", static_cast<long long>(write));
            std::fflush(stdout);
            const QString value =
                id + u':' + QString::number(write) + u':' + QString((write % 64) * 4096, u'x');
            awaitFuture(store.setString(u"payload"_s, value)).waitForFinished(); // rethrows
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
