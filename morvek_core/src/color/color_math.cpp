/*
 * Colour conversions are free functions that chain through linear RGB. An sRGB word is split into
 * channels, linearised to 0–100, multiplied into XYZ and mapped to L*a*b* with the piecewise labF.
 * The reverse path uses labInvf, the inverse matrix and delinearized, which rounds and clamps each
 * channel. No function keeps any state.
 */
#include "color/color_math.h"

#include <algorithm>
#include <cmath>

namespace color_math {

namespace {

// Each row produces one output component: matrixMultiply takes the dot product of the input with
// each row.
constexpr Mat3 srgbToXyz{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

// This is the inverse of srgbToXyz, used on the way back from XYZ to linear RGB.
constexpr Mat3 xyzToSrgb{{
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
}};

constexpr Vec3 whitePointD65{95.047, 100.0, 108.883};

// CIE's ε and κ, as exact ratios rather than the rounded 0.008856 and 903.3.
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

// Above ε it takes the cube root; below ε it uses the linear segment that meets the curve there,
// so very dark values keep a finite slope.
double labF(double t) {
    if (t > labEpsilon)
        return std::pow(t, 1.0 / 3.0);
    return (labKappa * t + 16) / 116;
}

// This is the inverse of labF. It picks the branch by the cube of ft, so both functions switch at
// the same threshold.
double labInvf(double ft) {
    const double ft3 = ft * ft * ft;
    if (ft3 > labEpsilon)
        return ft3;
    return (116 * ft - 16) / labKappa;
}

} // namespace

// Each channel is masked to 8 bits, so 256 wraps to 0 instead of saturating. Alpha is always 0xFF.
std::uint32_t argbFromRgb(int red, int green, int blue) {
    return 0xFF000000u | (std::uint32_t(red) & 0xFFu) << 16 | (std::uint32_t(green) & 0xFFu) << 8 |
           (std::uint32_t(blue) & 0xFFu);
}

int redFromArgb(std::uint32_t argb) {
    return int(argb >> 16 & 0xFFu);
}
int greenFromArgb(std::uint32_t argb) {
    return int(argb >> 8 & 0xFFu);
}
int blueFromArgb(std::uint32_t argb) {
    return int(argb & 0xFFu);
}

double linearized(int component) {
    const double normalized = component / 255.0;
    // Example: 128 normalises to 0.502 and linearises to about 21.6, and delinearized(21.6) gives
    // back 128.
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double component) {
    const double normalized = component / 100.0;
    const double delinearizedValue = normalized <= 0.0031308
                                         ? normalized * 12.92
                                         : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    // Rounds halves up and then clamps, so out-of-gamut linear values such as −3 or 120 become 0
    // or 255.
    return static_cast<int>(std::clamp(roundHalfUp(delinearizedValue * 255.0), 0.0, 255.0));
}

std::uint32_t argbFromLinrgb(const Vec3& linrgb) {
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Vec3 xyzFromArgb(std::uint32_t argb) {
    return matrixMultiply({linearized(redFromArgb(argb)), linearized(greenFromArgb(argb)),
                           linearized(blueFromArgb(argb))},
                          srgbToXyz);
}

std::uint32_t argbFromXyz(double x, double y, double z) {
    return argbFromLinrgb(matrixMultiply({x, y, z}, xyzToSrgb));
}

Vec3 labFromArgb(std::uint32_t argb) {
    const Vec3 xyz = xyzFromArgb(argb);
    const double fx = labF(xyz[0] / whitePointD65[0]);
    const double fy = labF(xyz[1] / whitePointD65[1]);
    const double fz = labF(xyz[2] / whitePointD65[2]);
    return {116.0 * fy - 16, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

std::uint32_t argbFromLab(double l, double a, double b) {
    const double fy = (l + 16.0) / 116.0;
    const double fx = a / 500.0 + fy;
    const double fz = fy - b / 200.0;
    return argbFromXyz(labInvf(fx) * whitePointD65[0], labInvf(fy) * whitePointD65[1],
                       labInvf(fz) * whitePointD65[2]);
}

double lstarFromArgb(std::uint32_t argb) {
    // Dividing Y by 100 is dividing by the white's Y, so this gives the same L* as labFromArgb
    // without computing a* or b*.
    return 116.0 * labF(xyzFromArgb(argb)[1] / 100.0) - 16.0;
}

std::uint32_t argbFromLstar(double lstar) {
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

double yFromLstar(double lstar) {
    // Example: L* 50 gives f = 66/116, so Y ≈ 18.42.
    return 100.0 * labInvf((lstar + 16.0) / 116.0);
}

double lstarFromY(double y) {
    return labF(y / 100.0) * 116.0 - 16.0;
}

double signum(double x) {
    if (x < 0)
        return -1.0;
    if (x == 0)
        return 0.0;
    return 1.0;
}

double lerp(double start, double stop, double amount) {
    return (1.0 - amount) * start + amount * stop;
}

double sanitizeDegrees(double degrees) {
    // fmod keeps the sign of its input, so −30 stays −30 and is then lifted to 330. An input of
    // 720 gives 0.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees = degrees + 360.0;
    return degrees;
}

double roundHalfUp(double x) {
    // x - floor(x) is exact, so this has no double-rounding trap at 0.49999999999999994.
    const double below = std::floor(x);
    // Example: −2.5 has floor −3 and a difference of 0.5, so it gives −2, where std::round would
    // give −3.
    return x - below >= 0.5 ? below + 1.0 : below;
}

Vec3 matrixMultiply(const Vec3& row, const Mat3& matrix) {
    return {row[0] * matrix[0][0] + row[1] * matrix[0][1] + row[2] * matrix[0][2],
            row[0] * matrix[1][0] + row[1] * matrix[1][1] + row[2] * matrix[1][2],
            row[0] * matrix[2][0] + row[1] * matrix[2][1] + row[2] * matrix[2][2]};
}

} // namespace color_math
