#include "color/contrast.h"

#include "color/color_math.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

double ratioOfYs(double y1, double y2) {
    const double lighterY = y1 > y2 ? y1 : y2;
    const double darkerY = lighterY == y2 ? y1 : y2;
    return (lighterY + 5.0) / (darkerY + 5.0);
}

// The search works on luminance, and the answer is nudged 0.4 of a tone further out so that
// rounding the colour to 8 bits cannot take it back under the ratio.
constexpr double toneMargin = 0.4;
// How far below the ratio the exact inverse may fall before there is no answer at all.
constexpr double ratioTolerance = 0.04;

} // namespace

double ratioOfTones(double toneA, double toneB) {
    toneA = std::clamp(toneA, 0.0, 100.0);
    toneB = std::clamp(toneB, 0.0, 100.0);
    return ratioOfYs(color_math::yFromLstar(toneA), color_math::yFromLstar(toneB));
}

double lighter(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = color_math::yFromLstar(tone);
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > ratioTolerance)
        return -1;
    const double returnValue = color_math::lstarFromY(lightY) + toneMargin;
    if (returnValue < 0 || returnValue > 100)
        return -1;
    return returnValue;
}

double darker(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = color_math::yFromLstar(tone);
    const double darkY = ((lightY + 5.0) / ratio) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > ratioTolerance)
        return -1;
    const double returnValue = color_math::lstarFromY(darkY) - toneMargin;
    if (returnValue < 0 || returnValue > 100)
        return -1;
    return returnValue;
}

double lighterUnsafe(double tone, double ratio) {
    const double lighterSafe = lighter(tone, ratio);
    return lighterSafe < 0.0 ? 100.0 : lighterSafe;
}

double darkerUnsafe(double tone, double ratio) {
    const double darkerSafe = darker(tone, ratio);
    return darkerSafe < 0.0 ? 0.0 : darkerSafe;
}

} // namespace contrast
