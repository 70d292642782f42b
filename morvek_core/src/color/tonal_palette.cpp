#include "color/tonal_palette.h"

#include "color/hct_solver.h"

// Not cached: a scheme asks for a few dozen tones once, and an uncached palette is safe to share
// between threads.
std::uint32_t TonalPalette::tone(double tone) const {
    return hct_solver::solveToArgb(_hue, _chroma, tone);
}
