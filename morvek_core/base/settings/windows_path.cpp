/*
 * Builds Windows paths as plain text: a joiner that puts one backslash between non-empty parts,
 * and the choice of settings base that feeds it along with the id.
 */
#include "settings/windows_path.h"

namespace {

bool endsInSeparator(std::string_view part) {
    return part.ends_with('\\') || part.ends_with('/');
}

} // namespace

std::string joinWindowsPath(const std::vector<std::string_view>& parts) {
    std::string joined;
    for (const std::string_view part : parts) {
        if (part.empty())
            continue;
        if (!joined.empty() && !endsInSeparator(joined))
            joined += '\\';
        joined += part;
    }
    return joined;
}

std::string windowsSettingsDirectory(std::string_view dataDir,
                                     const std::optional<std::string>& appData,
                                     std::string_view tempDir, std::string_view id) {
    // An APPDATA that is set but empty becomes an empty part that the joiner skips, giving the
    // relative "Morvek\<id>".
    const std::string base =
        !dataDir.empty()
            ? std::string(dataDir)
            : joinWindowsPath({appData ? std::string_view(*appData) : tempDir, "Morvek"});
    return joinWindowsPath({base, id});
}
