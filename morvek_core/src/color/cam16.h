#pragma once

#include <array>
#include <cstdint>

// The surround in which CAM16 judges a colour. Only the standard one is used: a D65 white, an
// average surround, a mid-grey (L* 50) background and an adapting luminance of about 11.7 cd/m²,
// the conditions HCT is defined under.
struct ViewingConditions {
    double n;
    double aw;
    double nbb;
    double ncb;
    double c;
    double nc;
    std::array<double, 3> rgbD;
    double fl;
    double fLRoot;
    double z;

    static const ViewingConditions& standard();
};

// A colour in the CAM16 colour appearance model under the standard viewing conditions: hue angle
// in degrees [0, 360), chroma, and lightness J. HCT takes its hue and chroma from here.
struct Cam16 {
    double hue = 0.0;
    double chroma = 0.0;
    double j = 0.0;

    static Cam16 fromArgb(std::uint32_t argb);

    // The sRGB colour, each channel rounded to 8 bits; colours outside sRGB are clipped.
    std::uint32_t toArgb() const;
};
