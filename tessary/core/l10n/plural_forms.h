#pragma once

#include "locale/morvek_locale.h"

#include <cstdint>
#include <string_view>

// The forms a noun takes after a whole number, as each language groups the numbers: English says
// "1 change", "2 changes"; Russian has three forms (1, 21 / 2–4, 22 / 5–20, 25); Japanese, Chinese,
// Korean, Indonesian and Turkish use one form for every count.
enum class PluralForm { one, few, many, other };

// The form of `count` in the language of `locale`.
PluralForm pluralFormOf(MorvekLocale locale, std::uint64_t count);

// A text in each form a language gives a whole number; the others stay empty.
struct PluralText {
    std::string_view one = {};
    std::string_view few = {};
    std::string_view many = {};
    std::string_view other = {};
};

// The text of `count`'s form; `other` where the language writes that form no differently.
std::string_view pluralText(const PluralText& text, MorvekLocale locale, std::uint64_t count);
