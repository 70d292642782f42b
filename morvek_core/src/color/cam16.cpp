/*
 * Converts between sRGB and CAM16 hue, chroma and lightness under one fixed set of viewing
 * conditions. Those conditions are derived once, on the first call to
 * ViewingConditions::standard(), and both directions read that same instance, so they use
 * identical constants. fromArgb goes from sRGB to linear RGB to XYZ, then to adapted and
 * compressed cone responses, then to opponent axes, and from those to hue, J and chroma. toArgb
 * walks the same steps backwards.
 */
#include "color/cam16.h"

#include "color/color_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using color_math::lerp;
using color_math::signum;

namespace {

ViewingConditions makeStandardConditions() {
    const color_math::Vec3 whitePoint{95.047, 100.0, 108.883};
    // At L* 50 the grey's Y is about 18.42, so this works out to about 63.66 × 0.1842 ≈ 11.73
    // cd/m².
    const double adaptingLuminance =
        (200.0 / std::numbers::pi) * color_math::yFromLstar(50.0) / 100.0;
    const double backgroundLstar = 50.0;
    const double surround = 2.0;

    // These are the white point's cone responses, taken through the same matrix that fromArgb
    // applies to each colour's XYZ.
    const double rW =
        whitePoint[0] * 0.401288 + whitePoint[1] * 0.650173 + whitePoint[2] * -0.051461;
    const double gW =
        whitePoint[0] * -0.250268 + whitePoint[1] * 1.204414 + whitePoint[2] * 0.045854;
    const double bW =
        whitePoint[0] * -0.002079 + whitePoint[1] * 0.048952 + whitePoint[2] * 0.953127;
    // A surround of 2 gives f = 1.0, so c = lerp(0.59, 0.69, 1.0) = 0.69 and nc = 1.0.
    const double f = 0.8 + surround / 10.0;
    const double c =
        f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    // The illuminant is not discounted: the eye adapts only partly to the white point.
    double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    // The degree of adaptation is clamped to [0, 1]. At 11.73 cd/m² it comes to about 0.845 before
    // clamping.
    d = d > 1.0 ? 1.0 : d < 0.0 ? 0.0 : d;
    const double nc = f;
    const std::array<double, 3> rgbD{d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d,
                                     d * (100.0 / bW) + 1.0 - d};
    // The luminance-level adaptation factor fl is derived from the adapting luminance. Here k is
    // about 1 / 59.65.
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    // The background's Y relative to the white is about 0.184. It gives the exponent base z ≈ 1.91
    // and the induction factors nbb = ncb ≈ 1.02.
    const double n = color_math::yFromLstar(backgroundLstar) / whitePoint[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);
    const double ncb = nbb;
    const std::array<double, 3> rgbAFactors{std::pow((fl * rgbD[0] * rW) / 100.0, 0.42),
                                            std::pow((fl * rgbD[1] * gW) / 100.0, 0.42),
                                            std::pow((fl * rgbD[2] * bW) / 100.0, 0.42)};
    // This is the white's compressed response. Its achromatic signal aw is the value that
    // corresponds to J = 100.
    const std::array<double, 3> rgbA{(400.0 * rgbAFactors[0]) / (rgbAFactors[0] + 27.13),
                                     (400.0 * rgbAFactors[1]) / (rgbAFactors[1] + 27.13),
                                     (400.0 * rgbAFactors[2]) / (rgbAFactors[2] + 27.13)};
    const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
    // The initialisation is positional, so this order must match the field order of
    // ViewingConditions. Reordering either one silently swaps values of the same type.
    return {n, aw, nbb, ncb, c, nc, rgbD, fl, std::pow(fl, 0.25), z};
}

} // namespace

const ViewingConditions& ViewingConditions::standard() {
    // A function-local static is initialised only once, even when the first calls happen
    // concurrently, so every caller shares one instance.
    static const ViewingConditions conditions = makeStandardConditions();
    return conditions;
}

Cam16 Cam16::fromArgb(std::uint32_t argb) {
    const ViewingConditions& vc = ViewingConditions::standard();
    const double redL = color_math::linearized(color_math::redFromArgb(argb));
    const double greenL = color_math::linearized(color_math::greenFromArgb(argb));
    const double blueL = color_math::linearized(color_math::blueFromArgb(argb));
    // Converts linear RGB (0–100) to XYZ with the same matrix as color_math's srgbToXyz.
    const double x = 0.41233895 * redL + 0.35762064 * greenL + 0.18051042 * blueL;
    const double y = 0.2126 * redL + 0.7152 * greenL + 0.0722 * blueL;
    const double z = 0.01932141 * redL + 0.11916382 * greenL + 0.95034478 * blueL;

    // Cone responses, adapted to the white point.
    const double rC = 0.401288 * x + 0.650173 * y - 0.051461 * z;
    const double gC = -0.250268 * x + 1.204414 * y + 0.045854 * z;
    const double bC = -0.002079 * x + 0.048952 * y + 0.953127 * z;
    const double rD = vc.rgbD[0] * rC;
    const double gD = vc.rgbD[1] * gC;
    const double bD = vc.rgbD[2] * bC;
    // The compression works on the magnitude and restores the sign afterwards, because pow with a
    // fractional exponent returns NaN for a negative base.
    const double rAF = std::pow((vc.fl * std::abs(rD)) / 100.0, 0.42);
    const double gAF = std::pow((vc.fl * std::abs(gD)) / 100.0, 0.42);
    const double bAF = std::pow((vc.fl * std::abs(bD)) / 100.0, 0.42);
    const double rA = (signum(rD) * 400.0 * rAF) / (rAF + 27.13);
    const double gA = (signum(gD) * 400.0 * gAF) / (gAF + 27.13);
    const double bA = (signum(bD) * 400.0 * bAF) / (bAF + 27.13);

    // Opponent axes: redness–greenness and yellowness–blueness.
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

    // atan2 returns an angle in (−180°, 180°], and negative angles are lifted by 360, so −90°
    // becomes 270°.
    const double atanDegrees = (std::atan2(b, a) * 180.0) / std::numbers::pi;
    const double hue = atanDegrees < 0      ? atanDegrees + 360.0
                       : atanDegrees >= 360 ? atanDegrees - 360.0
                                            : atanDegrees;
    const double ac = p2 * vc.nbb;
    // J is 100 times the achromatic signal divided by the white's, raised to the power c·z.
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360 : hue;
    const double eHue = 0.25 * (std::cos((huePrime * std::numbers::pi) / 180.0 + 2.0) + 3.8);
    const double p1 = (50000.0 / 13.0) * eHue * vc.nc * vc.ncb;
    // t grows with the length of the opponent vector, and u + 0.305 normalises it. Chroma then
    // scales alpha by the square root of J / 100.
    const double t = (p1 * std::sqrt(a * a + b * b)) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double chroma = alpha * std::sqrt(j / 100.0);
    return {hue, chroma, j};
}

std::uint32_t Cam16::toArgb() const {
    const ViewingConditions& vc = ViewingConditions::standard();
    // Zero chroma or zero J gives alpha 0, which also avoids dividing by sqrt(0) when J is 0.
    const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hRad = (hue * std::numbers::pi) / 180.0;
    const double eHue = 0.25 * (std::cos(hRad + 2.0) + 3.8);
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hRad);
    const double hCos = std::cos(hRad);
    // Recovers the opponent vector's length gamma from t, the hue and p2 by inverting the formula
    // for t in fromArgb.
    const double gamma =
        (23.0 * (p2 + 0.305) * t) / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    // Solves the opponent equations backwards for the three compressed cone responses.
    const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
    const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
    const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;

    const auto unadapt = [&vc](double adapted) {
        // Inverts the compression. The max keeps the base at 0 once |adapted| reaches or passes
        // 400, where the denominator becomes zero or negative.
        const double base =
            std::max(0.0, (27.13 * std::abs(adapted)) / (400.0 - std::abs(adapted)));
        return signum(adapted) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42);
    };
    // Undoes the per-channel adaptation and then the cone matrix. argbFromXyz then clamps each
    // channel to 0–255.
    const double rF = unadapt(rA) / vc.rgbD[0];
    const double gF = unadapt(gA) / vc.rgbD[1];
    const double bF = unadapt(bA) / vc.rgbD[2];
    const double x = 1.86206786 * rF - 1.01125463 * gF + 0.14918677 * bF;
    const double y = 0.38752654 * rF + 0.62144744 * gF - 0.00897398 * bF;
    const double z = -0.01584150 * rF - 0.03412294 * gF + 1.04996444 * bF;
    return color_math::argbFromXyz(x, y, z);
}
