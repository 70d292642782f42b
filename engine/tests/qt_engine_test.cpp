// The Qt engine's side of the embedding interface that hosts rely on beyond the view itself.

#include "engine/embedding.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Standard error pointed at a file for the life of the guard, as a host does when it opens a
// console after start-up.
class ReopenedStandardError {
public:
    explicit ReopenedStandardError(const QString& path)
        : _saved(::dup(::fileno(stderr))) {
        std::fflush(stderr);
        _reopened = std::freopen(QFile::encodeName(path).constData(), "w", stderr) != nullptr;
    }
    ~ReopenedStandardError() {
        std::fflush(stderr);
        ::dup2(_saved, ::fileno(stderr));
        ::close(_saved);
        qInstallMessageHandler(nullptr);
    }
    bool reopened() const { return _reopened; }

private:
    int _saved;
    bool _reopened = false;
};

TEST(QtEngine, LoggingFollowsStandardErrorReopenedByTheHost) {
    // A release build writes Qt's messages only when logging rules ask for them.
    qputenv("QT_LOGGING_RULES", "default.warning=true");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("console.txt"));
    {
        // As when the engine's logging decided at start-up that there was nowhere to write.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ReopenedStandardError console(path);
        ASSERT_TRUE(console.reopened());
        engine::resyncOutputStreams();
        qWarning("engine message after the console opened");
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("engine message after the console opened"));
}

} // namespace
