#pragma once

#include <array>
#include <cstdint>

// Conversions between sRGB, linear RGB, CIE XYZ (D65, Y from 0 to 100) and L*a*b*, plus the small
// numeric helpers of the colour code. Colours are opaque ARGB words (0xAARRGGBB); alpha is ignored
// on input and 0xFF on output. The constants and the order of every operation follow the
// reference implementation of the Material colour system, because the generated schemes are
// compared with it bit for bit: a last-digit difference can flip a rounding to the next sRGB
// step.
namespace color_math {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

std::uint32_t argbFromRgb(int red, int green, int blue);
int redFromArgb(std::uint32_t argb);
int greenFromArgb(std::uint32_t argb);
int blueFromArgb(std::uint32_t argb);

// An 8-bit sRGB component (0–255) as a linear one (0–100).
double linearized(int component);
// A linear component (0–100) as an 8-bit sRGB one, rounded and clamped to 0–255.
int delinearized(double component);
std::uint32_t argbFromLinrgb(const Vec3& linrgb);

Vec3 xyzFromArgb(std::uint32_t argb);
std::uint32_t argbFromXyz(double x, double y, double z);

// L* from 0 to 100, a* and b* unbounded.
Vec3 labFromArgb(std::uint32_t argb);
std::uint32_t argbFromLab(double l, double a, double b);

// L* (the "tone" of HCT) of a colour, and the grey with a given L*.
double lstarFromArgb(std::uint32_t argb);
std::uint32_t argbFromLstar(double lstar);
// Relative luminance Y (0–100) and L* (0–100) of each other.
double yFromLstar(double lstar);
double lstarFromY(double y);

double signum(double x);
double lerp(double start, double stop, double amount);
// The angle in [0, 360).
double sanitizeDegrees(double degrees);
// The nearest integer, halves rounded up (towards +∞), not away from zero as std::round does.
double roundHalfUp(double x);
// `row` multiplied by each row of `matrix`.
Vec3 matrixMultiply(const Vec3& row, const Mat3& matrix);

} // namespace color_math
