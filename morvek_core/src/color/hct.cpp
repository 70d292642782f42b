/*
 * Every Hct goes through the one private constructor, which stores an ARGB word with its CAM16 hue
 * and chroma and its L* tone; from() solves for that word first.
 */
#include "color/hct.h"

#include "color/cam16.h"
#include "color/color_math.h"
#include "color/hct_solver.h"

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
