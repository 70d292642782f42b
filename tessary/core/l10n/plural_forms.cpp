/*
 * Maps a count to the plural form each locale uses, then picks that form's text. pluralFormOf
 * decides from the last one or two digits or from small ranges, and pluralText falls back to
 * `other` whenever the chosen form is empty, so a PluralText fills only the forms its language
 * has.
 */
#include "l10n/plural_forms.h"

namespace {

// 2–4, 22–24, 102–104, … but not 12–14: the Slavic "few".
bool endsInTwoToFour(std::uint64_t count) {
    const std::uint64_t last = count % 10;
    const std::uint64_t lastTwo = count % 100;
    // The last two digits keep the teens out: 12 ends in 2, but its lastTwo of 12 makes it many,
    // while 22 has lastTwo 22 and is few.
    return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
}

} // namespace

PluralForm pluralFormOf(MorvekLocale locale, std::uint64_t count) {
    switch (locale) {
    case MorvekLocale::ru:
        // 21 gives 21 % 10 == 1 and 21 % 100 == 21, so it is one; 11 and 111 fail the second test
        // and become many.
        if (count % 10 == 1 && count % 100 != 11)
            return PluralForm::one;
        return endsInTwoToFour(count) ? PluralForm::few : PluralForm::many;
    case MorvekLocale::pl:
        if (count == 1)
            return PluralForm::one;
        return endsInTwoToFour(count) ? PluralForm::few : PluralForm::many;
    case MorvekLocale::cs:
        if (count == 1)
            return PluralForm::one;
        return count >= 2 && count <= 4 ? PluralForm::few : PluralForm::other;
    // Zero takes the singular too: "0 modification".
    case MorvekLocale::fr:
    case MorvekLocale::pt:
        return count <= 1 ? PluralForm::one : PluralForm::other;
    case MorvekLocale::en:
    case MorvekLocale::de:
    case MorvekLocale::es:
    case MorvekLocale::it:
    case MorvekLocale::nl:
    case MorvekLocale::sv:
        return count == 1 ? PluralForm::one : PluralForm::other;
    case MorvekLocale::id:
    case MorvekLocale::tr:
    case MorvekLocale::zh:
    case MorvekLocale::ja:
    case MorvekLocale::ko:
        break;
    }
    // The locales with a single form break out of the switch and land here.
    return PluralForm::other;
}

std::string_view pluralText(const PluralText& text, MorvekLocale locale, std::uint64_t count) {
    std::string_view chosen;
    switch (pluralFormOf(locale, count)) {
    case PluralForm::one:
        chosen = text.one;
        break;
    case PluralForm::few:
        chosen = text.few;
        break;
    case PluralForm::many:
        chosen = text.many;
        break;
    case PluralForm::other:
        break;
    }
    return chosen.empty() ? text.other : chosen;
}
