/*
 * Builds a full colour scheme from one seed colour. The seed's hue gives six tonal palettes, and a
 * table of role rules says which palette and tone each member of ColorScheme takes. resolvedTone
 * starts from a role's light or dark default at the chosen contrast level. For a role with a
 * background, it resolves that background first and then moves the role's tone until it reaches
 * the required contrast ratio. Container and accent pairs are resolved together so they keep a
 * fixed gap in tone. tonalSpotScheme applies this to every rule in table order and writes each
 * result through the rule's member pointer.
 */
#include "color/color_scheme.h"

#include "color/color_math.h"
#include "color/contrast.h"
#include "color/hct.h"
#include "color/tonal_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// These values index the palettes array in tonalSpotScheme, so this order must match that array's
// initialiser.
enum class Palette : std::size_t { primary, secondary, tertiary, neutral, neutralVariant, error };

// In the order of ColorScheme's members; `none` and `highestSurface` only appear as backgrounds.
enum class Role : std::size_t {
    primary,
    onPrimary,
    primaryContainer,
    onPrimaryContainer,
    inversePrimary,
    secondary,
    onSecondary,
    secondaryContainer,
    onSecondaryContainer,
    tertiary,
    onTertiary,
    tertiaryContainer,
    onTertiaryContainer,
    error,
    onError,
    errorContainer,
    onErrorContainer,
    background,
    onBackground,
    surface,
    onSurface,
    surfaceVariant,
    onSurfaceVariant,
    surfaceDim,
    surfaceBright,
    surfaceContainerLowest,
    surfaceContainerLow,
    surfaceContainer,
    surfaceContainerHigh,
    surfaceContainerHighest,
    inverseSurface,
    inverseOnSurface,
    surfaceTint,
    outline,
    outlineVariant,
    shadow,
    scrim,
    count,
    // Roles at or past count must never index roleRules. ruleOf maps highestSurface to a real
    // surface, and resolvedTone checks for none before following a background.
    none = count,
    // The surface with the most contrast against text: surfaceDim when light, surfaceBright when
    // dark. Colours that may sit on any surface are checked against it.
    highestSurface,
};

// A value that follows the contrast level: `low` at -1, `normal` at 0 (standard contrast),
// `medium` at 0.5 and `high` at 1, linear in between. Built from one number, it stays that number
// exactly at every level.
struct ContrastCurve {
    double low;
    double normal;
    double medium;
    double high;
    bool varies = true;

    constexpr ContrastCurve(double lowValue, double normalValue, double mediumValue,
                            double highValue)
        : low(lowValue)
        , normal(normalValue)
        , medium(mediumValue)
        , high(highValue) {}
    // Implicit, so that the table can say `.lightTone = 40`.
    constexpr ContrastCurve(double fixed)
        : low(fixed)
        , normal(fixed)
        , medium(fixed)
        , high(fixed)
        , varies(false) {}

    // Example with {3, 4.5, 7, 7}: at 0.25 the value is lerp(4.5, 7, 0.5) = 5.75, at −0.5 it is
    // lerp(3, 4.5, 0.5) = 3.75, and above 1 it stays 7.
    double at(double level) const {
        // A fixed curve skips interpolation, so its single value comes back unchanged rather than
        // passing through lerp's rounding.
        if (!varies)
            return normal;
        if (level <= -1.0)
            return low;
        if (level < 0.0)
            return color_math::lerp(low, normal, level + 1.0);
        if (level < 0.5)
            return color_math::lerp(normal, medium, level / 0.5);
        if (level < 1.0)
            return color_math::lerp(medium, high, (level - 0.5) / 0.5);
        return high;
    }
};

// How one role finds its tone.
struct RoleRule {
    Role role;
    std::string_view name;
    // Points to the ColorScheme member that the resolved colour is written to.
    std::uint32_t ColorScheme::*member;
    Palette palette;
    ContrastCurve lightTone;
    ContrastCurve darkTone;
    // A role without a background keeps its table tone at every contrast level.
    Role background = Role::none;
    // The WCAG contrast ratio the role needs against its background.
    ContrastCurve minContrast = 1.0;
    // A container and its accent colour (e.g. primaryContainer and primary) move together so that
    // they stay `pairToneDelta` apart, the container nearer the background's tone.
    Role container = Role::none;
    Role accent = Role::none;
};

constexpr double pairToneDelta = 10.0;

// Names a role once for its enumerator, its name and its member.
#define MEMBER(r) .role = Role::r, .name = #r, .member = &ColorScheme::r

constexpr std::array<RoleRule, std::size_t(Role::count)> roleRules{{
    {MEMBER(primary), .palette = Palette::primary, .lightTone = 40, .darkTone = 80,
     .background = Role::highestSurface, .minContrast = {3, 4.5, 7, 7},
     .container = Role::primaryContainer, .accent = Role::primary},
    {MEMBER(onPrimary), .palette = Palette::primary, .lightTone = 100, .darkTone = 20,
     .background = Role::primary, .minContrast = {4.5, 7, 11, 21}},
    {MEMBER(primaryContainer), .palette = Palette::primary, .lightTone = 90, .darkTone = 30,
     .background = Role::highestSurface, .minContrast = {1, 1, 3, 4.5},
     .container = Role::primaryContainer, .accent = Role::primary},
    {MEMBER(onPrimaryContainer), .palette = Palette::primary, .lightTone = 30, .darkTone = 90,
     .background = Role::primaryContainer, .minContrast = {3, 4.5, 7, 11}},
    {MEMBER(inversePrimary), .palette = Palette::primary, .lightTone = 80, .darkTone = 40,
     .background = Role::inverseSurface, .minContrast = {3, 4.5, 7, 7}},

    {MEMBER(secondary), .palette = Palette::secondary, .lightTone = 40, .darkTone = 80,
     .background = Role::highestSurface, .minContrast = {3, 4.5, 7, 7},
     .container = Role::secondaryContainer, .accent = Role::secondary},
    {MEMBER(onSecondary), .palette = Palette::secondary, .lightTone = 100, .darkTone = 20,
     .background = Role::secondary, .minContrast = {4.5, 7, 11, 21}},
    {MEMBER(secondaryContainer), .palette = Palette::secondary, .lightTone = 90, .darkTone = 30,
     .background = Role::highestSurface, .minContrast = {1, 1, 3, 4.5},
     .container = Role::secondaryContainer, .accent = Role::secondary},
    {MEMBER(onSecondaryContainer), .palette = Palette::secondary, .lightTone = 30, .darkTone = 90,
     .background = Role::secondaryContainer, .minContrast = {3, 4.5, 7, 11}},

    {MEMBER(tertiary), .palette = Palette::tertiary, .lightTone = 40, .darkTone = 80,
     .background = Role::highestSurface, .minContrast = {3, 4.5, 7, 7},
     .container = Role::tertiaryContainer, .accent = Role::tertiary},
    {MEMBER(onTertiary), .palette = Palette::tertiary, .lightTone = 100, .darkTone = 20,
     .background = Role::tertiary, .minContrast = {4.5, 7, 11, 21}},
    {MEMBER(tertiaryContainer), .palette = Palette::tertiary, .lightTone = 90, .darkTone = 30,
     .background = Role::highestSurface, .minContrast = {1, 1, 3, 4.5},
     .container = Role::tertiaryContainer, .accent = Role::tertiary},
    {MEMBER(onTertiaryContainer), .palette = Palette::tertiary, .lightTone = 30, .darkTone = 90,
     .background = Role::tertiaryContainer, .minContrast = {3, 4.5, 7, 11}},

    {MEMBER(error), .palette = Palette::error, .lightTone = 40, .darkTone = 80,
     .background = Role::highestSurface, .minContrast = {3, 4.5, 7, 7},
     .container = Role::errorContainer, .accent = Role::error},
    {MEMBER(onError), .palette = Palette::error, .lightTone = 100, .darkTone = 20,
     .background = Role::error, .minContrast = {4.5, 7, 11, 21}},
    {MEMBER(errorContainer), .palette = Palette::error, .lightTone = 90, .darkTone = 30,
     .background = Role::highestSurface, .minContrast = {1, 1, 3, 4.5},
     .container = Role::errorContainer, .accent = Role::error},
    {MEMBER(onErrorContainer), .palette = Palette::error, .lightTone = 30, .darkTone = 90,
     .background = Role::errorContainer, .minContrast = {3, 4.5, 7, 11}},

    {MEMBER(background), .palette = Palette::neutral, .lightTone = 98, .darkTone = 6},
    {MEMBER(onBackground), .palette = Palette::neutral, .lightTone = 10, .darkTone = 90,
     .background = Role::background, .minContrast = {3, 3, 4.5, 7}},
    {MEMBER(surface), .palette = Palette::neutral, .lightTone = 98, .darkTone = 6},
    {MEMBER(onSurface), .palette = Palette::neutral, .lightTone = 10, .darkTone = 90,
     .background = Role::highestSurface, .minContrast = {4.5, 7, 11, 21}},
    {MEMBER(surfaceVariant), .palette = Palette::neutralVariant, .lightTone = 90, .darkTone = 30},
    {MEMBER(onSurfaceVariant), .palette = Palette::neutralVariant, .lightTone = 30, .darkTone = 80,
     .background = Role::highestSurface, .minContrast = {3, 4.5, 7, 11}},
    {MEMBER(surfaceDim), .palette = Palette::neutral, .lightTone = {87, 87, 80, 75}, .darkTone = 6},
    {MEMBER(surfaceBright), .palette = Palette::neutral, .lightTone = 98,
     .darkTone = {24, 24, 29, 34}},
    {MEMBER(surfaceContainerLowest), .palette = Palette::neutral, .lightTone = 100,
     .darkTone = {4, 4, 2, 0}},
    {MEMBER(surfaceContainerLow), .palette = Palette::neutral, .lightTone = {96, 96, 96, 95},
     .darkTone = {10, 10, 11, 12}},
    {MEMBER(surfaceContainer), .palette = Palette::neutral, .lightTone = {94, 94, 92, 90},
     .darkTone = {12, 12, 16, 20}},
    {MEMBER(surfaceContainerHigh), .palette = Palette::neutral, .lightTone = {92, 92, 88, 85},
     .darkTone = {17, 17, 21, 25}},
    {MEMBER(surfaceContainerHighest), .palette = Palette::neutral, .lightTone = {90, 90, 84, 80},
     .darkTone = {22, 22, 26, 30}},
    {MEMBER(inverseSurface), .palette = Palette::neutral, .lightTone = 20, .darkTone = 90},
    {MEMBER(inverseOnSurface), .palette = Palette::neutral, .lightTone = 95, .darkTone = 20,
     .background = Role::inverseSurface, .minContrast = {4.5, 7, 11, 21}},
    {MEMBER(surfaceTint), .palette = Palette::primary, .lightTone = 40, .darkTone = 80},
    {MEMBER(outline), .palette = Palette::neutralVariant, .lightTone = 50, .darkTone = 60,
     .background = Role::highestSurface, .minContrast = {1.5, 3, 4.5, 7}},
    {MEMBER(outlineVariant), .palette = Palette::neutralVariant, .lightTone = 80, .darkTone = 30,
     .background = Role::highestSurface, .minContrast = {1, 1, 3, 4.5}},
    {MEMBER(shadow), .palette = Palette::neutral, .lightTone = 0, .darkTone = 0},
    {MEMBER(scrim), .palette = Palette::neutral, .lightTone = 0, .darkTone = 0},
}};

#undef MEMBER

// Checks that roleRules[i] is the rule for Role(i), which ruleOf relies on when it indexes the
// table by enumerator.
constexpr bool rulesFollowRoleOrder() {
    for (std::size_t i = 0; i < roleRules.size(); ++i) {
        if (roleRules[i].role != Role(i))
            return false;
    }
    return true;
}
static_assert(rulesFollowRoleOrder());
// This counts members by size, so it only holds while every member of ColorScheme is one uint32_t.
static_assert(roleRules.size() * sizeof(std::uint32_t) == sizeof(ColorScheme),
              "every member of ColorScheme needs a role");

// Built at compile time from the table, so the public list of names and members cannot drift from
// it.
constexpr std::array<ColorSchemeRole, roleRules.size()> publicRoles = [] {
    std::array<ColorSchemeRole, roleRules.size()> roles{};
    for (std::size_t i = 0; i < roleRules.size(); ++i)
        roles[i] = {roleRules[i].name, roleRules[i].member};
    return roles;
}();

// The appearance and contrast level a scheme is built for.
struct Appearance {
    bool dark;
    double contrastLevel;
};

const RoleRule& ruleOf(Role role, Appearance look) {
    // Example: a dark scheme is checked against surfaceBright (tone 24 at standard contrast), and
    // a light scheme against surfaceDim (tone 87).
    if (role == Role::highestSurface)
        role = look.dark ? Role::surfaceBright : Role::surfaceDim;
    return roleRules[std::size_t(role)];
}

double initialTone(const RoleRule& rule, Appearance look) {
    return (look.dark ? rule.darkTone : rule.lightTone).at(look.contrastLevel);
}

// Backgrounds below tone 60 (once rounded) take light text.
bool tonePrefersLightForeground(double tone) {
    // Example: 59.4 rounds to 59 and takes light text, while 59.5 rounds to 60 and takes dark
    // text.
    return color_math::roundHalfUp(tone) < 60.0;
}

// The tone with at least `ratio` against `bgTone`, on the side the background prefers, or the
// side that gets closer when neither reaches it.
double foregroundTone(double bgTone, double ratio) {
    // Both candidates are computed before choosing, and when the requested ratio cannot be met,
    // their achieved ratios decide the side.
    const double lighterTone = contrast::lighterUnsafe(bgTone, ratio);
    const double darkerTone = contrast::darkerUnsafe(bgTone, ratio);
    const double lighterRatio = contrast::ratioOfTones(lighterTone, bgTone);
    const double darkerRatio = contrast::ratioOfTones(darkerTone, bgTone);
    if (tonePrefersLightForeground(bgTone)) {
        // On a dark background, light text wins if it reaches the ratio or gets at least as close
        // as dark text. It also wins if both fall short and their ratios are within 0.1 of each
        // other.
        const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 &&
                                          lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference
                   ? lighterTone
                   : darkerTone;
    }
    // On a light background, dark text wins if it reaches the ratio or does at least as well as
    // light text.
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darkerTone : lighterTone;
}

double resolvedTone(Role role, Appearance look);

// The role's own tone when it has enough contrast against `bgTone`, else one that has. Below
// standard contrast the role's own tone is dropped and it sits just at the (lower) ratio.
double toneWithContrast(const RoleRule& rule, double bgTone, Appearance look) {
    // Example: onPrimary at level 0 needs a ratio of 7. If its table tone already reaches 7
    // against the background it is kept; otherwise foregroundTone picks a new tone.
    const double ratio = rule.minContrast.at(look.contrastLevel);
    const double tone = initialTone(rule, look);
    if (look.contrastLevel < 0 || contrast::ratioOfTones(bgTone, tone) < ratio)
        return foregroundTone(bgTone, ratio);
    return tone;
}

double pairedTone(const RoleRule& rule, Appearance look) {
    // rule is either the container or the accent. Both sides are resolved here against the same
    // background, and the caller's role decides which of the two tones is returned.
    const RoleRule& nearer = ruleOf(rule.container, look);
    const RoleRule& farther = ruleOf(rule.accent, look);
    const double bgTone = resolvedTone(rule.background, look);
    // The accent moves away from the background: lighter in dark schemes, darker in light ones.
    const double expansionDir = look.dark ? 1 : -1;

    double nTone = toneWithContrast(nearer, bgTone, look);
    double fTone = toneWithContrast(farther, bgTone, look);
    // Example, dark: a container at 30 and an accent at 35 are only 5 apart, so the accent moves
    // to 40. If clamping at 0 or 100 blocks that move, the container moves back instead, so 95 and
    // 100 become 90 and 100.
    if ((fTone - nTone) * expansionDir < pairToneDelta) {
        fTone = std::clamp(nTone + pairToneDelta * expansionDir, 0.0, 100.0);
        if ((fTone - nTone) * expansionDir < pairToneDelta)
            nTone = std::clamp(fTone - pairToneDelta * expansionDir, 0.0, 100.0);
    }

    // Neither may land in 50–60; the container steps out and pushes the accent along.
    if (50 <= nTone && nTone < 60) {
        // Example, light: a container at 55 goes to 49 and the accent to at most 39. In a dark
        // scheme, 55 goes to 60 and the accent to at least 70.
        if (expansionDir > 0) {
            nTone = 60;
            fTone = std::max(fTone, nTone + pairToneDelta * expansionDir);
        } else {
            nTone = 49;
            fTone = std::min(fTone, nTone + pairToneDelta * expansionDir);
        }
    } else if (50 <= fTone && fTone < 60) {
        // The accent steps to the far side of the band in its own direction: 60 in a dark scheme,
        // 49 in a light one.
        fTone = expansionDir > 0 ? 60 : 49;
    }
    // Example, light at standard contrast: the background is surfaceDim at 87. The container at 90
    // and the accent at 40 are 50 apart and outside the band, so both come back unchanged,
    // provided 40 already reaches 4.5 against 87.
    return rule.role == nearer.role ? nTone : fTone;
}

double resolvedTone(Role role, Appearance look) {
    // Tones are recomputed on every call with no caching, so a background shared by several roles
    // is resolved once per role. The recursion ends at the surfaces, which have no background.
    const RoleRule& rule = ruleOf(role, look);
    // Paired roles are handled first because their tone depends on their partner as well as on
    // their background.
    if (rule.container != Role::none)
        return pairedTone(rule, look);
    if (rule.background == Role::none)
        return initialTone(rule, look);

    return toneWithContrast(rule, resolvedTone(rule.background, look), look);
}

} // namespace

ColorScheme tonalSpotScheme(std::uint32_t seedArgb, bool dark, double contrastLevel) {
    // Only the seed's hue is used. Every palette shares it except tertiary, which is turned by 60°
    // (sanitizeDegrees maps 350 + 60 to 50), and error, which is fixed at 25 regardless of the
    // seed.
    const double hue = Hct::fromArgb(seedArgb).hue();
    // In the order of Palette.
    const std::array<TonalPalette, 6> palettes{
        TonalPalette(hue, 36.0),
        TonalPalette(hue, 16.0),
        TonalPalette(color_math::sanitizeDegrees(hue + 60.0), 24.0),
        TonalPalette(hue, 6.0),
        TonalPalette(hue, 8.0),
        TonalPalette(25.0, 84.0),
    };
    ColorScheme scheme{};
    // Each role is resolved independently, in table order, and palettes[rule.palette] turns its
    // tone into a colour.
    for (const RoleRule& rule : roleRules)
        scheme.*rule.member = palettes[std::size_t(rule.palette)].tone(
            resolvedTone(rule.role, {dark, contrastLevel}));
    return scheme;
}

std::span<const ColorSchemeRole> colorSchemeRoles() {
    // The span views a static array, so it stays valid for the whole run of the program.
    return publicRoles;
}
