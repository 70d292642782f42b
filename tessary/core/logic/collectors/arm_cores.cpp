/*
 * Names an Arm core from an embedded text table that is parsed once, on first use. A line with an
 * implementer and a part number names a core, and a line with only an implementer names a maker;
 * armCoreName tries the core first, then the maker followed by the part in hexadecimal.
 */
#include "logic/collectors/arm_cores.h"

#include "arm_cores_txt.h"
#include "logic/collectors/proc_text.h"

#include <cstdio>
#include <map>
#include <utility>

namespace {

struct ArmCoreTable {
    std::map<std::uint64_t, std::string> makers;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::string> cores;
};

ArmCoreTable parseTable() {
    ArmCoreTable table;
    forEachLine(armCoresTxt, [&](std::string_view line) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            return;
        const std::size_t first = line.find(' ');
        const auto implementer = unsignedNumber(line.substr(0, first));
        // A line is skipped when its first word is not a number unsignedNumber accepts, or when
        // nothing follows that word.
        if (!implementer || first == std::string_view::npos)
            return;
        const std::string_view rest = trimmed(line.substr(first));
        const std::size_t second = rest.find(' ');
        const auto part = second == std::string_view::npos ? std::nullopt
                                                           : unsignedNumber(rest.substr(0, second));
        // If the word after the implementer is a number, the line names a core; otherwise the
        // whole rest of the line is the maker's name.
        if (part)
            table.cores[{*implementer, *part}] = std::string(trimmed(rest.substr(second)));
        else
            table.makers[*implementer] = std::string(rest);
    });
    return table;
}

const ArmCoreTable& table() {
    static const ArmCoreTable parsed = parseTable();
    return parsed;
}

} // namespace

std::string armCoreName(std::uint64_t implementer, std::uint64_t part) {
    if (const auto core = table().cores.find({implementer, part}); core != table().cores.end())
        return core->second;
    const auto maker = table().makers.find(implementer);
    if (maker == table().makers.end())
        return {};
    char number[24];
    // %03llx pads to three digits, so part 0x4 prints as " 0x004" and 0xd99 as " 0xd99".
    std::snprintf(number, sizeof number, " 0x%03llx", static_cast<unsigned long long>(part));
    return maker->second + number;
}
