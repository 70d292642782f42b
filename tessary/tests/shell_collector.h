#pragma once

#include "logic/service/script_collector.h"

#include <QString>
#include <QStringList>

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
        .program = u"/bin/sh"_s,
        .leadingArguments = std::move(leadingArguments),
        .folder = [folder] { return folder; },
    };
}
