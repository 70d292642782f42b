/*
 * Reads the system's display name from os-release text, undoing shell quoting on the value.
 */
#include "logic/collectors/os_release.h"

#include "logic/collectors/proc_text.h"

namespace {

std::string shellValue(std::string_view value) {
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const bool last = i + 1 == value.size();
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                out += c;
        } else if (c == '\\' && !last &&
                   (!quote ||
                    std::string_view("\"\\$`").find(value[i + 1]) != std::string_view::npos)) {
            out += value[++i];
        } else if (!quote && (c == '"' || c == '\'')) {
            quote = c;
        } else if (quote == '"' && c == '"') {
            quote = 0;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string osReleaseName(std::string_view text) {
    std::string pretty;
    std::string name;
    forEachLine(text, [&](std::string_view line) {
        line = trimmed(line);
        if (line.starts_with("PRETTY_NAME="))
            pretty = shellValue(line.substr(12));
        else if (line.starts_with("NAME="))
            name = shellValue(line.substr(5));
    });
    // The last assignment of a key wins, and an empty PRETTY_NAME falls back to NAME.
    return pretty.empty() ? name : pretty;
}
