/*
 * Compares the colour code with answers from a reference implementation stored in a JSON fixture,
 * and checks round trips over a grid of colours. The fixture is parsed once on first use and
 * shared by every test. It holds whole schemes per seed and contrast level, HCT values of colours,
 * and colours solved from HCT triples. Colours are compared as hex strings so a failure prints
 * readable values.
 */
#include "color/cam16.h"
#include "color/color_math.h"
#include "color/color_scheme.h"
#include "color/hct.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The answers of the reference implementation, written by color/generate_color_fixture.mjs.
const nlohmann::json& reference() {
    // A function-local static parsed on first call. If reading throws, that caller's test fails
    // and the static stays uninitialised, so the next caller tries again.
    static const nlohmann::json fixture = [] {
        // The build supplies MORVEK_CORE_TEST_DATA_DIR as a string literal, joined to the relative
        // path at compile time.
        const char* const path = MORVEK_CORE_TEST_DATA_DIR "/color/tonal_spot_fixture.json";
        std::ifstream file(path);
        if (!file)
            throw std::runtime_error(std::string("cannot read ") + path);
        return nlohmann::json::parse(file);
    }();
    return fixture;
}

std::string hex(std::uint32_t argb) {
    // Twelve chars hold "0x", eight hex digits and the terminator (eleven), so no 32-bit value is
    // cut short.
    char text[12];
    std::snprintf(text, sizeof text, "0x%08X", argb);
    return text;
}

// Every 17th step of each channel: 4096 colours from black to white, corners included.
std::vector<std::uint32_t> colourCube() {
    std::vector<std::uint32_t> colours;
    // 0 to 255 in steps of 17 gives 16 values per channel, because 255 = 15 × 17. Both ends are
    // therefore included, and 16 × 16 × 16 = 4096 colours.
    for (int r = 0; r <= 255; r += 17)
        for (int g = 0; g <= 255; g += 17)
            for (int b = 0; b <= 255; b += 17)
                colours.push_back(color_math::argbFromRgb(r, g, b));
    return colours;
}

// Standard contrast for every seed, and the other contrast levels for a few: only those make the
// contrast rules move any tone.
TEST(TonalSpotScheme, MatchesTheReferenceForEverySeed) {
    const nlohmann::json& schemes = reference().at("schemes");
    ASSERT_GE(schemes.size(), 8u) << "fixture missing or empty";
    // The fixture's first seed must equal the theme's own seed exactly.
    EXPECT_EQ(schemes[0].at("seed"), 0xFF3D5AFEu) << "the program's own seed comes first";
    for (const nlohmann::json& entry : schemes) {
        const std::uint32_t seed = entry.at("seed");
        const double contrastLevel = entry.at("contrastLevel");
        for (const bool dark : {false, true}) {
            const nlohmann::json& expected = entry.at(dark ? "dark" : "light");
            // Each seed's recorded contrast level is checked in both light and dark.
            const ColorScheme scheme = tonalSpotScheme(seed, dark, contrastLevel);
            // Both ways: no role missing from the fixture, and none in it that we lack.
            EXPECT_EQ(expected.size(), colorSchemeRoles().size());
            for (const ColorSchemeRole& role : colorSchemeRoles()) {
                const std::string name(role.name);
                ASSERT_TRUE(expected.contains(name)) << name;
                // role.member is a pointer to a ColorScheme member, so each role is read through
                // the role table while its name looks up the expected value.
                EXPECT_EQ(hex(scheme.*role.member), hex(expected[name]))
                    << "seed " << hex(seed) << " contrast " << contrastLevel
                    << (dark ? " dark " : " light ") << name;
            }
        }
    }
}

TEST(TonalSpotScheme, IgnoresTheAlphaOfTheSeed) {
    for (const bool dark : {false, true}) {
        const ColorScheme opaque = tonalSpotScheme(0xFF3D5AFE, dark);
        // Seeds with alpha 0x00 and 0x80 must give the same scheme as the opaque seed, and its
        // roles must come out opaque.
        EXPECT_EQ(tonalSpotScheme(0x003D5AFE, dark), opaque);
        EXPECT_EQ(tonalSpotScheme(0x803D5AFE, dark), opaque);
        EXPECT_EQ(opaque.primary >> 24, 0xFFu);
    }
}

TEST(Hct, MatchesTheReferenceHueChromaAndTone) {
    const nlohmann::json& cases = reference().at("hctFromArgb");
    ASSERT_FALSE(cases.empty());
    for (const nlohmann::json& c : cases) {
        const Hct hct = Hct::fromArgb(c.at("argb"));
        const std::string colour = hex(c.at("argb"));
        // The 1e-9 tolerance allows only floating-point noise; toArgb must still give back the
        // exact colour.
        EXPECT_NEAR(hct.hue(), c.at("hue"), 1e-9) << colour;
        EXPECT_NEAR(hct.chroma(), c.at("chroma"), 1e-9) << colour;
        EXPECT_NEAR(hct.tone(), c.at("tone"), 1e-9) << colour;
        EXPECT_EQ(hct.toArgb(), c.at("argb")) << colour;
    }
}

TEST(Hct, SolverMatchesTheReferenceColours) {
    const nlohmann::json& cases = reference().at("argbFromHct");
    ASSERT_GE(cases.size(), 300u);
    for (const nlohmann::json& c : cases) {
        // Each case is an array of hue, chroma, tone and the expected ARGB.
        const double hue = c.at(0), chroma = c.at(1), tone = c.at(2);
        const std::uint32_t expected = c.at(3);
        EXPECT_EQ(hex(Hct::from(hue, chroma, tone).toArgb()), hex(expected))
            << "hue " << hue << " chroma " << chroma << " tone " << tone;
    }
}

TEST(Cam16, ConvertsBackToTheSameColour) {
    for (const std::uint32_t argb : colourCube()) {
        const Cam16 cam = Cam16::fromArgb(argb);
        // Fails for any of the 4096 colours that CAM16 does not map back to exactly the same
        // colour.
        EXPECT_EQ(hex(cam.toArgb()), hex(argb)) << "hue " << cam.hue << " chroma " << cam.chroma;
    }
}

TEST(HctColorMath, XyzAndLabConvertBackToTheSameColour) {
    for (const std::uint32_t argb : colourCube()) {
        const color_math::Vec3 xyz = color_math::xyzFromArgb(argb);
        EXPECT_EQ(hex(color_math::argbFromXyz(xyz[0], xyz[1], xyz[2])), hex(argb));
        const color_math::Vec3 lab = color_math::labFromArgb(argb);
        EXPECT_EQ(hex(color_math::argbFromLab(lab[0], lab[1], lab[2])), hex(argb));
        // L* taken from the Lab conversion and L* from lstarFromArgb must agree.
        EXPECT_NEAR(lab[0], color_math::lstarFromArgb(argb), 1e-9) << hex(argb);
    }
}

TEST(HctColorMath, RoundsHalvesUpward) {
    // std::round would give -3 and -1 for the negative halves, and floor(x + 0.5) 1 for the
    // largest double below one half.
    const struct {
        double value;
        double rounded;
    } cases[] = {{0.5, 1.0},
                 {2.5, 3.0},
                 {-2.5, -2.0},
                 {-0.5, 0.0},
                 {0.49999999999999994, 0.0},
                 {59.5, 60.0},
                 {59.49999999999999, 59.0},
                 {254.5, 255.0}};
    // EXPECT_EQ compares doubles exactly, though a result of -0.0 for -0.5 still passes because
    // -0.0 == 0.0.
    for (const auto& c : cases)
        EXPECT_EQ(color_math::roundHalfUp(c.value), c.rounded) << c.value;
}

} // namespace
