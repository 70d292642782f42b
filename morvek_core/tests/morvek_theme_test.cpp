/*
 * Checks the theme's colour contrast and what the more-contrast option changes. The helpers
 * compute the WCAG 2 relative luminance of a colour from its sRGB channels, and the contrast ratio
 * between two colours. `colour` reads a named colour property through Qt's meta-object system, and
 * `theme` builds the light or dark theme with or without more contrast. The first test requires
 * subdued text to reach 4.5:1 against each listed surface in both modes. The second compares every
 * property the theme class declares between the ordinary and the more-contrast theme, and lets
 * only subduedText differ.
 */
#include "qt_printers.h"
#include "ui/theme/morvek_theme.h"

#include <QColor>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace {

// WCAG 2 relative luminance and contrast ratio, from the colours as shown.
double luminance(const QColor& color) {
    // Turns a gamma-encoded channel in [0, 1] into linear light: a straight segment below 0.04045,
    // a power curve above it. For example, 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 added to both sides keeps black from dividing by zero. Black on white gives (1 +
    // 0.05) / (0 + 0.05) = 21, and two identical colours give 1, so the argument order does not
    // matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor colour(const MorvekTheme& theme, const char* name) {
    return theme.property(name).value<QColor>();
}

std::unique_ptr<MorvekTheme> theme(bool dark, bool moreContrast) {
    return dark ? MorvekTheme::dark(moreContrast) : MorvekTheme::light(moreContrast);
}

// Secondary text lies on the page, the top bar and the cards.
constexpr const char* surfaces[] = {"pageBackground", "topBar", "cardFill"};

TEST(MorvekTheme, SecondaryTextReachesFourAndAHalfToOneWhenMoreContrastIsAsked) {
    for (const bool dark : {false, true}) {
        const auto more = theme(dark, true);
        for (const char* surface : surfaces)
            EXPECT_GE(contrastRatio(more->subduedText(), colour(*more, surface)), 4.5)
                << surface << (dark ? ", dark" : ", light");
    }
}

// Without the system's request, the look is the ordinary one: secondary text in the outline
// colour; with it, only secondary text changes.
TEST(MorvekTheme, MoreContrastChangesOnlyTheSecondaryText) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const auto ordinary = theme(dark, false);
        const auto more = theme(dark, true);
        EXPECT_EQ(ordinary->subduedText(), colour(*ordinary, "outline"));
        EXPECT_EQ(more->subduedText(), colour(*more, "onSurfaceVariant"));
        EXPECT_NE(more->subduedText(), ordinary->subduedText());
        const QMetaObject& meta = MorvekTheme::staticMetaObject;
        // Starting at propertyOffset skips properties inherited from base classes, such as
        // QObject's objectName, so only the theme's own properties are compared.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (std::string_view(property.name()) != "subduedText") {
                // Both values are read as QVariant, so a colour that differs in any channel counts
                // as a change.
                EXPECT_EQ(property.read(more.get()), property.read(ordinary.get()))
                    << property.name();
            }
        }
    }
}

} // namespace
