#include "report_command.h"
#include "standard_streams.h"

#include <QCoreApplication>
#include <QLoggingCategory>

int main(int argc, char** argv) {
    prepareStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-report"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION));
    // Standard error carries only the failure text: scripts read it, and Qt's own notices (such
    // as its fallback folder when XDG_RUNTIME_DIR is not set) are not failures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    return runReportCommand(QCoreApplication::arguments());
}
