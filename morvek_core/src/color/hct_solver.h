#pragma once

#include <cstdint>

namespace hct_solver {

// The sRGB colour with the given HCT hue (degrees, any angle), tone (L*, 0–100) and a chroma as
// close to the requested one as sRGB allows at that hue and tone: the exact colour when it
// exists, else the most chromatic one on the edge of the gamut. Chroma below 0.0001 and tones at
// the very ends give greys.
std::uint32_t solveToArgb(double hueDegrees, double chroma, double lstar);

} // namespace hct_solver
