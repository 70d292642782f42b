/*
 * Maps a MorvekLocale to its constant command catalogue by using the enum's numeric value as a
 * table index, with English for any value outside the table.
 */
#include "l10n/command_strings.h"

#include <array>

const CommandStrings& commandStringsFor(MorvekLocale locale) {
    // Entry i serves the locale whose value is i, so this order must follow MorvekLocale's
    // enumerator values.
    static const std::array<const CommandStrings*, allMorvekLocales.size()> catalogues{
        &CommandStringsEn, &CommandStringsRu, &CommandStringsId, &CommandStringsCs,
        &CommandStringsDe, &CommandStringsEs, &CommandStringsFr, &CommandStringsIt,
        &CommandStringsNl, &CommandStringsPl, &CommandStringsPt, &CommandStringsSv,
        &CommandStringsTr, &CommandStringsZh, &CommandStringsJa, &CommandStringsKo,
    };
    const auto index = static_cast<std::size_t>(locale);
    return index < catalogues.size() ? *catalogues[index] : CommandStringsEn;
}
