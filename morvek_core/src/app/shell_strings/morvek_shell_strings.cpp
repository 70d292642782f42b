/*
 * Maps a language to its constant catalogue.
 */
#include "app/shell_strings/morvek_shell_strings.h"

#include <array>

const MorvekShellStrings& morvekShellStringsFor(MorvekLocale locale) {
    // In the order of MorvekLocale.
    static constexpr std::array<const MorvekShellStrings*, allMorvekLocales.size()> catalogues{
        &MorvekShellStringsEn, &MorvekShellStringsRu, &MorvekShellStringsId, &MorvekShellStringsCs,
        &MorvekShellStringsDe, &MorvekShellStringsEs, &MorvekShellStringsFr, &MorvekShellStringsIt,
        &MorvekShellStringsNl, &MorvekShellStringsPl, &MorvekShellStringsPt, &MorvekShellStringsSv,
        &MorvekShellStringsTr, &MorvekShellStringsZh, &MorvekShellStringsJa, &MorvekShellStringsKo,
    };
    const auto index = static_cast<std::size_t>(locale);
    // Any index at or past the end of the array, including a negative enum value wrapped by the
    // cast, gets English.
    return index < catalogues.size() ? *catalogues[index] : MorvekShellStringsEn;
}
