#pragma once

#include "logic/service/script_collector.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// A collector that is a shell script run by /bin/sh, its runs' files in `folder`: the tests' way
// to have loads succeed, fail or wait as they say. The caller keeps `script` alive.
inline CollectorDescriptor shellCollector(std::string_view script, const QString& folder,
                                          QStringList leadingArguments = {}) {
    using namespace Qt::StringLiterals;
    return {
        .scriptName = u"collector.sh"_s,
        .script = script,
        .outputName = u"collector.json"_s,
        .program = [] { return u"/bin/sh"_s; },
        .leadingArguments = std::move(leadingArguments),
        .folder = [folder] { return folder; },
    };
}

// A collector's steps that start a process, then both wait for good; each writes its pid into
// the file `pids`.
inline std::string waitingTree(const QString& pids) {
    const std::string file = "'" + pids.toStdString() + "'";
    return "sleep 600 &\necho $! >> " + file + "\necho $$ >> " + file + "\nwait";
}

// How many of the processes listed in `pids` still run.
inline int runningProcesses(const QString& pids) {
    QFile list(pids);
    int running = 0;
    if (!list.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& pid : list.readAll().split('\n')) {
        QFile stat(QStringLiteral("/proc/") + QString::fromLatin1(pid.trimmed()) +
                   QStringLiteral("/stat"));
        // A zombie has ended; in a container nothing may be left to reap it.
        if (!pid.trimmed().isEmpty() && stat.open(QIODevice::ReadOnly) &&
            !stat.readAll().contains(") Z "))
            ++running;
    }
    return running;
}
