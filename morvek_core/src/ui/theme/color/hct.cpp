/*
 * Hue and chroma come from CAM16 and tone from L*. from() first solves the triple to an ARGB
 * colour, so the stored values describe that colour.
 */
#include "ui/theme/color/hct.h"

#include "ui/theme/color/cam16.h"
#include "ui/theme/color/color_math.h"
#include "ui/theme/color/hct_solver.h"

Hct::Hct(std::uint32_t argb)
    : _argb(argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    _hue = cam.hue;
    _chroma = cam.chroma;
    _tone = color_math::lstarFromArgb(argb);
}

Hct Hct::fromArgb(std::uint32_t argb) {
    return Hct(argb);
}

Hct Hct::from(double hue, double chroma, double tone) {
    return Hct(hct_solver::solveToArgb(hue, chroma, tone));
}
