#pragma once

#include <cstdint>

// A colour as hue, chroma and tone: CAM16's hue (degrees, [0, 360)) and chroma, with CIE L*
// (0–100) as the tone. Tone alone decides contrast, so schemes pick tones for contrast and keep
// hue and chroma for character. Every value stands for a real sRGB colour.
class Hct {
public:
    static Hct fromArgb(std::uint32_t argb);
    // The sRGB colour nearest to the request: tone and hue as asked, and the chroma cut down to
    // what sRGB can show there. hue() and chroma() give what was actually reached.
    static Hct from(double hue, double chroma, double tone);

    double hue() const { return _hue; }
    double chroma() const { return _chroma; }
    double tone() const { return _tone; }
    std::uint32_t toArgb() const { return _argb; }

private:
    explicit Hct(std::uint32_t argb);

    std::uint32_t _argb;
    double _hue;
    double _chroma;
    double _tone;
};
