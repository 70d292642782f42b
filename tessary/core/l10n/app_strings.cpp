/*
 * Looks up the string catalogue for a locale and picks the failure sentence that goes above a
 * failed load's technical text.
 */
#include "l10n/app_strings.h"

#include <array>

const AppStrings& appStringsFor(MorvekLocale locale) {
    // The locale's numeric value is the index here, so these entries must follow MorvekLocale's
    // enumerator order.
    static const std::array<const AppStrings*, allMorvekLocales.size()> catalogues{
        &AppStringsEn, &AppStringsRu, &AppStringsId, &AppStringsCs, &AppStringsDe, &AppStringsEs,
        &AppStringsFr, &AppStringsIt, &AppStringsNl, &AppStringsPl, &AppStringsPt, &AppStringsSv,
        &AppStringsTr, &AppStringsZh, &AppStringsJa, &AppStringsKo,
    };
    const auto index = static_cast<std::size_t>(locale);
    // A value past the table's end gets English.
    return index < catalogues.size() ? *catalogues[index] : AppStringsEn;
}

std::string_view failureSentence(const AppStrings& strings, CollectionFailure reason) {
    switch (reason) {
    case CollectionFailure::collectorMissing:
        return strings.failedNoPowerShell;
    case CollectionFailure::collectorWroteNothing:
        return strings.failedNothingWritten;
    case CollectionFailure::unreadableOutput:
        return strings.failedUnreadable;
    case CollectionFailure::nothingFound:
        return strings.failedNothingFound;
    case CollectionFailure::stopped:
        return strings.failedStopped;
    case CollectionFailure::other:
        break;
    }
    // Reached for `other` and any value not handled above, giving an empty sentence.
    return {};
}
