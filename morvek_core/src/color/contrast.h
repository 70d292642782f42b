#pragma once

// WCAG contrast ratios (1 to 21) between tones, and the tones that reach a given ratio.
namespace contrast {

double ratioOfTones(double toneA, double toneB);

// The tone lighter (darker) than `tone` with at least `ratio` against it, or -1 when none exists.
double lighter(double tone, double ratio);
double darker(double tone, double ratio);

// The same, but 100 (0) when no tone reaches the ratio: the best that can be done.
double lighterUnsafe(double tone, double ratio);
double darkerUnsafe(double tone, double ratio);

} // namespace contrast
