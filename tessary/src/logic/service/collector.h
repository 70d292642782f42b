#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

// How one platform's collector is written and started. The service is the same code for every
// platform; only this description differs.
struct CollectorDescriptor {
    QString scriptName;              // written into the folder before every run
    std::string_view script;         // the script's exact bytes
    QString outputName;              // the JSON file the script writes
    QString program;                 // started directly, never through a command interpreter
    QStringList leadingArguments;    // followed by the script path and the output path
    std::function<QString()> folder; // where both files live; empty when there is none
};

// Windows PowerShell querying the management classes; files in the user's temporary folder.
CollectorDescriptor windowsCollector();

// A POSIX shell script reading /proc and /sys; files in the user's private runtime folder, never
// a world-writable one, since the program executes what it writes there.
CollectorDescriptor linuxCollector();

// The collector of the platform this program was built for.
CollectorDescriptor platformCollector();
