/*
 * Maps the sixteen interface languages to and from their two-letter codes and picks the interface
 * language from a ranked list of free-form names. Each candidate is trimmed, ASCII-lower-cased and
 * cut at its first "-" or "_", then matched either as a full name or as a code. The first
 * candidate that matches wins, and English is used when none does.
 */
#include "locale/morvek_locale.h"

#include "text/white_space.h"

#include <algorithm>

std::string_view localeCode(MorvekLocale locale) {
    // The array is indexed by the enum's numeric value, so its order has to follow the enum's.
    static constexpr std::array<std::string_view, allMorvekLocales.size()> codes{
        "en", "ru", "id", "cs", "de", "es", "fr", "it",
        "nl", "pl", "pt", "sv", "tr", "zh", "ja", "ko",
    };
    const auto index = static_cast<std::size_t>(locale);
    // A value outside the enum's range yields an empty view instead of reading past the array.
    return index < codes.size() ? codes[index] : std::string_view();
}

std::optional<MorvekLocale> localeFromCode(std::string_view code) {
    // This is a linear search over all sixteen languages, comparing whole codes.
    const auto match =
        std::find_if(allMorvekLocales.begin(), allMorvekLocales.end(),
                     [&](MorvekLocale locale) { return localeCode(locale) == code; });
    if (match == allMorvekLocales.end())
        return std::nullopt;
    return *match;
}

namespace {

// Only ASCII letters change: every code and name is ASCII, and a letter that lower-cases to more
// than one character (such as U+0130) must not turn into one of them.
std::string asciiLowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::optional<MorvekLocale> _parse(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    const std::string cleaned = asciiLowerCase(trimmedText(*text));
    // With no separator, find_first_of returns npos and the whole text is kept, so "pt-BR" gives
    // "pt" and "zh_CN" gives "zh".
    const std::string_view piece = std::string_view(cleaned).substr(0, cleaned.find_first_of("-_"));
    // Empty text, or text that starts with a separator such as "-de", is not recognised.
    if (piece.empty())
        return std::nullopt;
    if (piece == "english")
        return MorvekLocale::en;
    if (piece == "russian")
        return MorvekLocale::ru;
    return localeFromCode(piece);
}

} // namespace

std::optional<MorvekLocale>
firstRecognisedLocale(std::initializer_list<std::optional<std::string>> candidates) {
    for (const auto& candidate : candidates) {
        if (const auto locale = _parse(candidate))
            return locale;
    }
    return std::nullopt;
}

MorvekLocale resolveLocale(const LocaleCandidates& candidates) {
    // The order here sets the precedence, with the command line first and the system locale last.
    return firstRecognisedLocale({candidates.argument, candidates.environment, candidates.saved,
                                  candidates.installer, candidates.system})
        .value_or(MorvekLocale::en);
}
