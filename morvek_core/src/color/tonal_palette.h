#pragma once

#include <cstdint>

// All tones of one hue and chroma: tone 0 is black, 100 white, and the tones between keep the hue
// and as much of the chroma as sRGB allows at each.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma)
        : _hue(hue)
        , _chroma(chroma) {}

    double hue() const { return _hue; }
    double chroma() const { return _chroma; }

    // The colour of this palette at `tone` (L*, 0–100; fractions allowed).
    std::uint32_t tone(double tone) const;

private:
    double _hue;
    double _chroma;
};
