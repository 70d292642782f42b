/*
 * Describes the Windows collector: the script's bytes run by the located PowerShell without a
 * profile and with the execution policy bypassed, each run under the user's temporary folder.
 */
#include "logic/service/powershell_location.h"
#include "logic/service/script_collector.h"
#include "morvek_tessary_ps1.h"

#include <QDir>

using namespace Qt::StringLiterals;

CollectorDescriptor windowsCollector() {
    return {
        .scriptName = u"morvek_tessary.ps1"_s,
        .script = morvekTessaryPs1,
        .outputName = u"morvek_tessary.json"_s,
        .program = locatePowerShell,
        .leadingArguments = {u"-NoProfile"_s, u"-ExecutionPolicy"_s, u"Bypass"_s, u"-File"_s},
        .folder = [] { return QDir::tempPath(); },
    };
}
