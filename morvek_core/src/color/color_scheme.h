#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The colour scheme of the maker's utilities: Material 3's "tonal spot" dynamic scheme (the 2021
// colour rules), built from one seed colour for a light or a dark appearance. The seed's hue gives
// five tonal palettes: primary (chroma 36), secondary (16), tertiary (hue + 60°, 24), neutral (6)
// and neutral variant (8), plus a fixed red error palette; each role takes one tone of one palette,
// moved where needed until it has enough contrast with what it is drawn on.
//
// The colours match those of the reference implementation, @material/material-color-utilities,
// exactly. tests/color/tonal_spot_fixture.json holds its answers for a set of seeds; to produce
// it again, run `npm install` and then `node generate_color_fixture.mjs` in tests/color.
//
// Colours are opaque ARGB words, 0xFFRRGGBB.
struct ColorScheme {
    std::uint32_t primary;
    std::uint32_t onPrimary;
    std::uint32_t primaryContainer;
    std::uint32_t onPrimaryContainer;
    std::uint32_t inversePrimary;
    std::uint32_t secondary;
    std::uint32_t onSecondary;
    std::uint32_t secondaryContainer;
    std::uint32_t onSecondaryContainer;
    std::uint32_t tertiary;
    std::uint32_t onTertiary;
    std::uint32_t tertiaryContainer;
    std::uint32_t onTertiaryContainer;
    std::uint32_t error;
    std::uint32_t onError;
    std::uint32_t errorContainer;
    std::uint32_t onErrorContainer;
    std::uint32_t background;
    std::uint32_t onBackground;
    std::uint32_t surface;
    std::uint32_t onSurface;
    std::uint32_t surfaceVariant;
    std::uint32_t onSurfaceVariant;
    std::uint32_t surfaceDim;
    std::uint32_t surfaceBright;
    std::uint32_t surfaceContainerLowest;
    std::uint32_t surfaceContainerLow;
    std::uint32_t surfaceContainer;
    std::uint32_t surfaceContainerHigh;
    std::uint32_t surfaceContainerHighest;
    std::uint32_t inverseSurface;
    std::uint32_t inverseOnSurface;
    std::uint32_t surfaceTint;
    std::uint32_t outline;
    std::uint32_t outlineVariant;
    std::uint32_t shadow;
    std::uint32_t scrim;

    bool operator==(const ColorScheme&) const = default;
};

// The scheme for `seedArgb` (its alpha is ignored), light or dark. `contrastLevel` runs from -1
// (reduced) through 0 (standard, what the utilities use) to 1 (high); it moves the surface tones
// and the contrast each role must reach.
ColorScheme tonalSpotScheme(std::uint32_t seedArgb, bool dark, double contrastLevel = 0.0);

// A role by its name, which is the member's name ("surfaceContainerLow").
struct ColorSchemeRole {
    std::string_view name;
    std::uint32_t ColorScheme::*member;
};

// Every member of ColorScheme, in declaration order.
std::span<const ColorSchemeRole> colorSchemeRoles();
