#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The sixteen interface languages. The order is the order of the language menu and of matching;
// each value's name is the two-letter code that is stored, compared and put into addresses.
enum class MorvekLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array allMorvekLocales{
    MorvekLocale::en, MorvekLocale::ru, MorvekLocale::id, MorvekLocale::cs,
    MorvekLocale::de, MorvekLocale::es, MorvekLocale::fr, MorvekLocale::it,
    MorvekLocale::nl, MorvekLocale::pl, MorvekLocale::pt, MorvekLocale::sv,
    MorvekLocale::tr, MorvekLocale::zh, MorvekLocale::ja, MorvekLocale::ko,
};

// The two-letter code, e.g. "de"; empty for a value that is not one of the sixteen.
std::string_view localeCode(MorvekLocale locale);

// The language whose code is exactly `code` ("de"), or nothing.
std::optional<MorvekLocale> localeFromCode(std::string_view code);

// The first candidate that names a language, or nothing. A candidate (UTF-8) is recognised when,
// trimmed, lower-cased and cut at the first "-" or "_", it is one of the sixteen codes or the full
// name "english" or "russian" (so "pt-BR", " EN " and "zh_CN" are recognised, "german" is not).
std::optional<MorvekLocale>
firstRecognisedLocale(std::initializer_list<std::optional<std::string>> candidates);

// Where the interface language can be named, in precedence order: the first member that names a
// language wins.
struct LocaleCandidates {
    std::optional<std::string> argument = {};    // given on the command line
    std::optional<std::string> environment = {}; // MORVEK_LOCALE
    std::optional<std::string> saved = {};       // the saved setting
    std::optional<std::string> installer = {};   // the installer's choice
    std::optional<std::string> system = {};      // the operating system's locale name
};

// The interface language: the first recognised candidate, English when none is recognised.
MorvekLocale resolveLocale(const LocaleCandidates& candidates);
