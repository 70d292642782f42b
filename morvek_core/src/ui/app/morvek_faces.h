#pragma once

#include <QList>

// A face the views draw text in: a pixel size and a weight of the program's text font, or a pixel
// size of the icon font.
struct MorvekFace {
    int pixelSize = 14;
    int weight = 400;
    bool icon = false;

    bool operator==(const MorvekFace&) const = default;
};

// The faces the frame's own part of the first view draws in: the top bar, the footer, the buttons
// and their icons.
QList<MorvekFace> frameFaces();

// Names the family that serves Latin text as the application's font, where the default is a
// generic name ("Sans Serif") that the system resolves afresh for every script: inside Chinese,
// Japanese or Korean text, digits and Latin letters then come from the CJK font, beside the same
// digits elsewhere in the Latin one. Named outright, the family keeps them in one font; only the
// characters it lacks fall back.
void useOneLatinFont();

// Makes the font engines of `faces` for this thread, so that the views laid out on it later find
// them made: a face costs about as much to prepare as the views' types take to load, and this can
// run while they do.
void prepareFaces(const QList<MorvekFace>& faces);
