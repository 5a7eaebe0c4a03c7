/*
 * Checks that a saved window placement reads back only when it has four numbers and a positive
 * size, and that FitOnScreen keeps a window inside the available screen area while counting the
 * window manager's frame.
 */
#include "app/window_placement.h"

#include <gtest/gtest.h>

using namespace skarvion;

TEST(WindowPlacementTest, ReadsOnlyAWholePlacement) {
    EXPECT_EQ(ParsePlacement(PlacementText(QRect(-5, 20, 900, 640))), QRect(-5, 20, 900, 640));
    // Rejects empty text, too few or too many fields, a non-number, a zero width and a negative
    // height.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,30,-4"})
        EXPECT_FALSE(ParsePlacement(QString::fromLatin1(bad))) << bad;
}

TEST(WindowPlacementTest, TheWindowEndsUpOnTheScreen) {
    struct Case {
        const char* what;
        QRect wanted;
        // False marks a first start, where the window is centred: 900x640 on 1600x1000 lands at
        // ((1600-900)/2, (1000-640)/2) = (350, 180).
        bool placed;
        QRect available;
        QRect fitted;
        QMargins frame{}; // the window manager's frame around the window
    };
    const QRect small(0, 0, 660, 480);
    const QRect large(0, 0, 1600, 1000);
    const Case cases[] = {
        {"first start, small screen", {0, 0, 900, 640}, false, small, {0, 0, 660, 480}},
        {"first start, large screen", {0, 0, 900, 640}, false, large, {350, 180, 900, 640}},
        {"remembered and fitting", {100, 50, 900, 640}, true, large, {100, 50, 900, 640}},
        {"from a monitor no longer there",
         {2000, 1200, 900, 640},
         true,
         large,
         {700, 360, 900, 640}},
        {"too large for the screen now", {100, 50, 1200, 900}, true, small, {0, 0, 660, 480}},
        {"above the top left corner",
         {-300, -40, 900, 640},
         true,
         {0, 30, 1600, 970},
         {0, 30, 900, 640}},
        {"the title bar above the screen comes down",
         {0, 0, 900, 640},
         true,
         large,
         {1, 20, 900, 640},
         {1, 20, 1, 5}},
        {"a frame that fills the small screen",
         {0, 0, 660, 480},
         true,
         small,
         {1, 20, 658, 455},
         {1, 20, 1, 5}},
        {"centred with its frame",
         {0, 0, 900, 640},
         false,
         large,
         {350, 188, 900, 640},
         {0, 16, 0, 0}},
    };
    // A frame counts when centring: with a top of 16, (1000-640-16)/2 = 172, plus 16 gives y 188.
    for (const Case& c : cases)
        EXPECT_EQ(FitOnScreen(c.wanted, c.placed, c.available, c.frame), c.fitted) << c.what;
}
