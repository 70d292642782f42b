/*
 * Turns language texts from several sources into a MorvekLocale. localeCode and localeFromCode map
 * between values and codes through one table, _parse normalises a single text, and resolveLocale
 * tries the sources in a fixed priority, falling back to English.
 */
#include "locale/morvek_locale.h"

#include "text/white_space.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString localeCode(MorvekLocale locale) {
    // Indexed by the enum's numeric value, so entries must follow MorvekLocale's order; a value
    // past the end gives an empty code.
    static const std::array<QString, allMorvekLocales.size()> codes{
        u"en"_s, u"ru"_s, u"id"_s, u"cs"_s, u"de"_s, u"es"_s, u"fr"_s, u"it"_s,
        u"nl"_s, u"pl"_s, u"pt"_s, u"sv"_s, u"tr"_s, u"zh"_s, u"ja"_s, u"ko"_s,
    };
    const auto index = static_cast<std::size_t>(locale);
    return index < codes.size() ? codes[index] : QString();
}

std::optional<MorvekLocale> localeFromCode(QStringView code) {
    // A linear search over every locale, comparing the exact lowercase code, so "EN" or "en-GB"
    // never match here.
    const auto match =
        std::find_if(allMorvekLocales.begin(), allMorvekLocales.end(),
                     [&](MorvekLocale locale) { return localeCode(locale) == code; });
    if (match == allMorvekLocales.end())
        return std::nullopt;
    return *match;
}

namespace {

std::optional<MorvekLocale> _parse(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QString cleaned = trimmedText(*text).toLower();
    if (cleaned.isEmpty())
        return std::nullopt;
    const auto cut = std::find_if(cleaned.begin(), cleaned.end(),
                                  [](QChar c) { return c == u'-' || c == u'_'; });
    // Only the part before the first '-' or '_' counts, after lowercasing: "PT_br" becomes "pt_br"
    // and then "pt"; with neither separator the whole text is used.
    const QStringView piece = QStringView(cleaned).first(cut - cleaned.begin());
    // Full names are accepted for English and Russian only; every other language needs its code.
    if (piece == u"english")
        return MorvekLocale::en;
    if (piece == u"russian")
        return MorvekLocale::ru;
    return localeFromCode(piece);
}

} // namespace

std::optional<MorvekLocale>
firstRecognisedLocale(std::initializer_list<std::optional<QString>> candidates) {
    for (const auto& candidate : candidates) {
        if (const auto locale = _parse(candidate))
            return locale;
    }
    return std::nullopt;
}

MorvekLocale resolveLocale(const LocaleCandidates& candidates) {
    // Earlier candidates win; an unset, blank or unrecognised one is skipped, and English is used
    // when none is recognised.
    return firstRecognisedLocale({candidates.argument, candidates.environment, candidates.saved,
                                  candidates.installer, candidates.system})
        .value_or(MorvekLocale::en);
}
