#pragma once

#include "logic/service/collector.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>

// A collector that is a script: written into a folder, run by a program, read back from the JSON
// file it writes. How Windows collects; tests run small shell scripts the same way.
struct CollectorDescriptor {
    QString scriptName;      // written afresh for every run
    std::string_view script; // the script's exact bytes
    QString outputName;      // the JSON file the script writes
    // Started directly by the full path this gives for each run, never through a command
    // interpreter; throws when there is no such program.
    std::function<QString()> program;
    QStringList leadingArguments;    // followed by the script path and the output path
    std::function<QString()> folder; // where each run makes its own folder for both files
};

// Windows PowerShell querying the management classes, in the user's temporary folder.
CollectorDescriptor windowsCollector();

// Runs a collector script. Every run writes and reads its files in a folder of its own, created
// exclusively with a unique name and removed when the run is over, so that two runs at once (two
// copies of the program) never meet, and nothing planted in the shared folder is written through
// or read. A run whose future is cancelled, or that still runs when the collector goes, ends its
// program with every process that one started, and removes its folder.
class ScriptCollector : public Collector {
public:
    explicit ScriptCollector(CollectorDescriptor collector);
    ~ScriptCollector() override;

    // Fails with the file system's or the process runner's error, or a TessaryException when the
    // collector wrote nothing. Only the short file steps run on the calling thread, which must
    // run an event loop.
    QFuture<std::string> collect() const override;

private:
    CollectorDescriptor _collector;
    // The runs under way, each a child; destroyed with the collector.
    std::unique_ptr<QObject> _runs;
};
