// CenterWindow's placement: centred in 16-bit signed arithmetic, x rounded to the nearest
// multiple of 8 (halves up, negatives toward minus infinity), y truncated.
#include "ui/center_window.h"

#include <gtest/gtest.h>

#include "platform/user/testing.h"
#include "platform/user/user.h"

namespace {

// Checks where CenterWindow puts windows of different sizes on different screens. Each table row
// sets the headless screen's size, makes a captioned popup of a class that only passes its
// messages on, centres it and compares the outer rectangle with the row; the window is destroyed
// before the next row.
LRESULT PlainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProc(w, m, wp, lp);
}

struct CenterCase {
    int screenWidth, screenHeight, width, height;
    int x, y;
};

TEST(CenterWindow, PlacesTheOuterRectangleByTheRoundingRules) {
    // The first row in full: (640 - 389) / 2 = 125, + 4 = 129, down to a multiple of 8 = 128; y is
    // (480 - 318) / 2 = 81.
    const CenterCase cases[] = {
        {640, 480, 389, 318, 128, 81},  // 125 + 4 = 129 -> 128
        {640, 480, 649, 318, 0, 81},    // -9 / 2 = -4, + 4 = 0
        {640, 480, 650, 318, -8, 81},   // -5 + 4 = -1 -> -8
        {640, 480, 632, 480, 8, 0},     // 4 + 4 = 8: a half goes up
        {640, 480, 634, 470, 0, 5},     // 3 + 4 = 7 -> 0
        {640, 480, 656, 483, -8, -1},   // -8 + 4 = -4 -> -8; -3 / 2 truncates to -1
        {640, 480, 640, 480, 0, 0},    {1024, 768, 389, 318, 320, 225},  // 317 + 4 = 321 -> 320
    };
    user_testing::Headless();
    WNDCLASS plain{};
    plain.lpfnWndProc = PlainProc;
    plain.lpszClassName = "CenterTestClass";
    ASSERT_TRUE(RegisterClass(&plain));
    for (const CenterCase& c : cases) {
        user_testing::Headless().SetScreenSize(c.screenWidth, c.screenHeight);
        // The starting place, (30, 40), matches no row's x or y, so a call that moved nothing
        // would fail them all.
        const HWND window = CreateWindow("CenterTestClass", "", WS_POPUP | WS_CAPTION, 30, 40,
                                         c.width, c.height, 0, 0, 0, nullptr);
        ASSERT_NE(window, 0);
        CenterWindow(window);
        RECT outer;
        GetWindowRect(window, &outer);
        const auto label = ::testing::Message() << c.width << "x" << c.height << " on "
                                                << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(outer.left, c.x) << label;
        EXPECT_EQ(outer.top, c.y) << label;
        EXPECT_EQ(outer.right - outer.left, c.width) << label << ": the size is kept";
        EXPECT_EQ(outer.bottom - outer.top, c.height) << label << ": the size is kept";
        DestroyWindow(window);
    }
}

}  // namespace
