#include "l10n/app_strings.h"

#include <array>

const AppStrings& appStringsFor(MorvekLocale locale) {
    static const std::array<const AppStrings*, allMorvekLocales.size()> catalogues{
        &AppStringsEn, &AppStringsRu, &AppStringsId, &AppStringsCs, &AppStringsDe, &AppStringsEs,
        &AppStringsFr, &AppStringsIt, &AppStringsNl, &AppStringsPl, &AppStringsPt, &AppStringsSv,
        &AppStringsTr, &AppStringsZh, &AppStringsJa, &AppStringsKo,
    };
    const auto index = static_cast<std::size_t>(locale);
    return index < catalogues.size() ? *catalogues[index] : AppStringsEn;
}
