/*
 * Pins the arithmetic that places a window on a display, with worked numbers for a size chosen to
 * fit and for a size the caller asks for.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/WindowPlacement.h"

namespace bopli {

// GoogleTest finds this by argument-dependent lookup, so it stays outside the unnamed namespace,
// beside the type it prints.
void PrintTo(const WindowRect& r, std::ostream* out) {
    *out << r.width << "x" << r.height << " at " << r.x << "," << r.y;
}

namespace {

TEST(WindowPlacementTest, AFittedWindowTakesMostOfTheDisplayInItsOrientation) {
    struct Case {
        WindowRect usable, window;
    };
    // The last row traced: 90% of 1280 is 1152, and 1152 * 9 / 16 is 648. The origin is then 1920
    // + (1280 - 1152) / 2 = 1984 and 40 + (984 - 648) / 2 = 208.
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {96, 54, 1728, 972}},        // 16:9: the whole share
        {{0, 0, 2400, 1080}, {336, 54, 1728, 972}},       // wider: held by the height
        {{0, 0, 720, 1280}, {36, 64, 648, 1152}},         // portrait: 9:16
        {{0, 0, 1080, 2400}, {54, 336, 972, 1728}},       // a tall phone
        {{0, 0, 1000, 1000}, {50, 247, 900, 506}},        // square: landscape
        {{1920, 40, 1280, 984}, {1984, 208, 1152, 648}},  // a second display, a top bar
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedWindow(c.usable), c.window) << c.usable.width << "x" << c.usable.height
                                                    << " at " << c.usable.x << "," << c.usable.y;
    }
}

TEST(WindowPlacementTest, AWindowOfAGivenSizeIsCentredAndNoLargerThanTheDisplay) {
    EXPECT_EQ(CentredWindow({0, 0, 1920, 1080}, 1280, 720), (WindowRect{320, 180, 1280, 720}));
    // Width and height are cut separately, so the shape may change: 1280 becomes 720, and y is
    // (1280 - 720) / 2 = 280.
    EXPECT_EQ(CentredWindow({0, 0, 720, 1280}, 1280, 720), (WindowRect{0, 280, 720, 720}));
    EXPECT_EQ(CentredWindow({100, 0, 800, 600}, 80, 60), (WindowRect{460, 270, 80, 60}));
}

}  // namespace
}  // namespace bopli
