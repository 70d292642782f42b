#include "report_command.h"
#include "standard_streams.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Standard error carries only the command's own failure text: scripts read it, and Qt's notices
// (such as its fallback folder when XDG_RUNTIME_DIR is not usable) are not failures. The command
// writes its text directly, not through Qt's messages; a fatal message still aborts with its text.
void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    // First, before Qt opens its first file.
    holdStandardStreams();
    qInstallMessageHandler(keepQuiet);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-report"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION));
    return runReportCommand(QCoreApplication::arguments());
}
