#include "report_command.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-report"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION));
    return runReportCommand(QCoreApplication::arguments());
}
