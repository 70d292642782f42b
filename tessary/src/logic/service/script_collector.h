#pragma once

#include "logic/service/collector.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

// A collector that is a script: written into a folder, run by a program, read back from the JSON
// file it writes. How Windows collects; tests run small shell scripts the same way.
struct CollectorDescriptor {
    QString scriptName;              // written afresh for every run
    std::string_view script;         // the script's exact bytes
    QString outputName;              // the JSON file the script writes
    QString program;                 // started directly, never through a command interpreter
    QStringList leadingArguments;    // followed by the script path and the output path
    std::function<QString()> folder; // where each run makes its own folder for both files
};

// Windows PowerShell querying the management classes, in the user's temporary folder.
CollectorDescriptor windowsCollector();

// Runs a collector script. Every run writes and reads its files in a folder of its own, created
// exclusively with a unique name and removed when the run is over, so that two runs at once (two
// copies of the program) never meet, and nothing planted in the shared folder is written through
// or read.
class ScriptCollector : public Collector {
public:
    explicit ScriptCollector(CollectorDescriptor collector);

    // Fails with the file system's or the process runner's error, or a TessaryException when the
    // collector wrote nothing. Only the short file steps run on the calling thread.
    QFuture<std::string> collect() const override;

private:
    CollectorDescriptor _collector;
};
