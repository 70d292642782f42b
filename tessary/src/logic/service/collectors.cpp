/*
 * Describes how each platform's script collector is run: the embedded script and the name it is
 * written under, the program and leading arguments that run it, the folder it goes in, and the
 * name of the JSON output.
 */
#include "logic/service/collector.h"
#include "morvek_tessary_ps1.h"
#include "morvek_tessary_sh.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Shared by both descriptors, so the output is looked for under one name on each platform.
const QString outputName = u"morvek_tessary.json"_s;

} // namespace

// The folder is a function rather than a value, so it is looked up when a run needs it.
CollectorDescriptor windowsCollector() {
    return {
        .scriptName = u"morvek_tessary.ps1"_s,
        .script = morvekTessaryPs1,
        .outputName = outputName,
        .program = u"powershell"_s,
        .leadingArguments = {u"-NoProfile"_s, u"-ExecutionPolicy"_s, u"Bypass"_s, u"-File"_s},
        .folder = [] { return QDir::tempPath(); },
    };
}

CollectorDescriptor linuxCollector() {
    return {
        .scriptName = u"morvek_tessary.sh"_s,
        .script = morvekTessarySh,
        .outputName = outputName,
        .program = u"/bin/sh"_s,
        .leadingArguments = {},
        // Qt creates the fallback folder with mode 0700 when $XDG_RUNTIME_DIR is not set.
        .folder = [] { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); },
    };
}
