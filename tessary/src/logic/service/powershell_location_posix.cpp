#include "logic/models/tessary_exception.h"
#include "logic/service/powershell_location.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

// Outside Windows, takes powershell from the search path as QStandardPaths resolves it, throwing
// when none is found.
QString locatePowerShell() {
    QString found = QStandardPaths::findExecutable(u"powershell"_s);
    if (found.isEmpty())
        throw TessaryException("\"powershell\" is not on the search path",
                               CollectionFailure::collectorMissing);
    return found;
}
