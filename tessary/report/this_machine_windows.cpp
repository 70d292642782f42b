#include "async/await_future.h"
#include "logic/service/tessary_service.h"
#include "this_machine.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Standard error carries only the command's own failure text: scripts read it, and Qt's notices
// are not failures. A fatal message still aborts with its text.
void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

// The script runs in a process of its own, which Qt starts and waits for: only this step loads Qt.
std::string collectThisMachine() {
    qInstallMessageHandler(keepQuiet);
    int argc = 1;
    char name[] = "tessary-report";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    return awaitFuture(TessaryService().collect()).result();
}
