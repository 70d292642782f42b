/*
 * Tests WindowPlacements: fitting a saved window rectangle to the work areas there are now,
 * turning a placement into text and back, and naming a set of screens with a key.
 */
#include "qt_printers.h"
#include "ui/app/window_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace engine {
// Declared in namespace engine beside WindowPlacement so GoogleTest finds it by argument-dependent
// lookup and prints a failed placement as x,y widthxheight.
void PrintTo(const WindowPlacement& placement, std::ostream* out) {
    const QRect& area = placement.normal;
    *out << area.x() << "," << area.y() << " " << area.width() << "x" << area.height()
         << (placement.maximized ? " maximized" : "");
}
} // namespace engine

using engine::WindowPlacement;

namespace {

const QRect laptop(0, 0, 1280, 800);
const QRect laptopWork(0, 0, 1280, 760); // less a panel at the bottom
// This work area starts at x 1280, where the laptop ends, so a window can lie across both.
const QRect wideWork(1280, 0, 2560, 1400);
const QSize minimum(680, 480);

TEST(WindowPlacements, FitsTheSavedPlaceToTheScreensThereAreNow) {
    const struct {
        const char* what;
        WindowPlacement saved;
        QList<QRect> workAreas;
        // Nullopt means there is no placement to restore: the saved rectangle lies on no current
        // work area, or there is no work area at all.
        std::optional<WindowPlacement> placed;
    } cases[] = {
        {"where it fits, as it was",
         {{100, 50, 908, 627}, false},
         {laptopWork},
         WindowPlacement{{100, 50, 908, 627}, false}},
        {"maximised stays maximised",
         {{100, 50, 908, 627}, true},
         {laptopWork},
         WindowPlacement{{100, 50, 908, 627}, true}},
        {"on the second screen, there",
         {{2000, 300, 1100, 760}, false},
         {laptopWork, wideWork},
         WindowPlacement{{2000, 300, 1100, 760}, false}},
        {"a screen that is gone: nowhere",
         {{2000, 300, 1100, 760}, false},
         {laptopWork},
         std::nullopt},
        {"over a panel's edge: moved in",
         {{400, 300, 908, 627}, false},
         {laptopWork},
         WindowPlacement{{372, 133, 908, 627}, false}},
        {"larger than the screen: shrunk to it",
         {{-50, -20, 1600, 1000}, false},
         {laptopWork},
         WindowPlacement{{0, 0, 1280, 760}, false}},
        {"mostly on the wide screen: moved onto it",
         {{1000, 100, 1100, 760}, false},
         {laptopWork, wideWork},
         WindowPlacement{{1280, 100, 1100, 760}, false}},
        {"never below the least size",
         {{0, 0, 680, 480}, false},
         {{0, 0, 640, 400}},
         WindowPlacement{{0, 0, 680, 480}, false}},
        {"no screen at all: nowhere", {{0, 0, 908, 627}, false}, {}, std::nullopt},
    };
    // Worked case, over a panel's edge: 400+908 is 1308, past 1280, so x becomes 1280-908 = 372;
    // 300+627 is 927, past 760, so y becomes 760-627 = 133, and the size stays as it was.
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacements::fitted(c.saved, c.workAreas, minimum), c.placed) << c.what;
}

TEST(WindowPlacements, ReadsBackWhatItWroteAndNothingElse) {
    for (const WindowPlacement& placement : {WindowPlacement{{-1280, 24, 908, 627}, false},
                                             WindowPlacement{{10, 20, 1100, 760}, true}})
        EXPECT_EQ(WindowPlacements::fromText(WindowPlacements::toText(placement)), placement);
    // Rejected here: too few or too many fields, an unknown last field, a field that is not a
    // number, a zero width and a trailing comma.
    for (const QStringView text :
         {u"", u"1,2,3", u"1,2,3,4,5", u"1,2,3,4,minimized", u"1,2,x,4", u"1,2,0,4", u"1,2,3,4,"})
        EXPECT_EQ(WindowPlacements::fromText(text), std::nullopt) << text.toString().toStdString();
}

// The key depends on how many screens there are and where each one sits, but not on the order they
// are listed in.
TEST(WindowPlacements, NamesAnArrangementWhateverTheOrderOfItsScreens) {
    const QRect second(1280, 0, 2560, 1440);
    EXPECT_EQ(WindowPlacements::keyFor({laptop, second}),
              WindowPlacements::keyFor({second, laptop}));
    EXPECT_NE(WindowPlacements::keyFor({laptop}), WindowPlacements::keyFor({laptop, second}));
    // The same screens, placed otherwise, are another arrangement.
    EXPECT_NE(WindowPlacements::keyFor({laptop, second}),
              WindowPlacements::keyFor({laptop, second.translated(0, 200)}));
}

} // namespace
