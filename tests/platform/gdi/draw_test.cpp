// Fills, frames, single pixels and focus rectangles, in DC coordinates and clipped.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_check.h"

namespace {

// A 6 x 5 surface, all black, seen through a DC with origin (1, 1) and clip (1, 1)-(5, 4)
// in surface pixels: DC pixels (0, 0)-(4, 3) show, and a margin of the surface never does.
struct Window {
    // Declared ahead of `dc` because the DC is created on this surface's address.
    Surface surface;
    HDC dc = 0;
    Window() {
        surface.Resize(6, 5);
        dc = CreateSurfaceDC(&surface, POINT{1, 1}, RECT{1, 1, 5, 4});
    }
    // The destructor body runs before the members are destroyed, so the DC goes while `surface`
    // still exists.
    ~Window() { DeleteDC(dc); }
};

const std::map<char, uint32_t> LEGEND = {
    {'.', 0x000000}, {'W', 0xFFFFFF}, {'G', 0xC0C0C0}, {'R', 0xFF0000}};

TEST(FillRect, FillsTheRectangleInDcCoordinatesWithinTheClip) {
    Window w;
    RECT r{1, 0, 10, 2};  // runs past the clip's right edge
    EXPECT_EQ(1, FillRect(w.dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))));
    // The origin moves r to surface (2, 1)-(11, 3), and the clip's right edge at 5 leaves columns
    // 2 to 4 of rows 1 and 2.
    EXPECT_TRUE(SamePicture(w.surface, 0, 0,
                            Picture{{"......", "..GGG.", "..GGG.", "......", "......"}, LEGEND}));
    RECT all{-5, -5, 50, 50};
    EXPECT_EQ(1, FillRect(w.dc, &all, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))));
    EXPECT_TRUE(SamePicture(w.surface, 0, 0,
                            Picture{{"......", "..GGG.", "..GGG.", "......", "......"}, LEGEND}))
        << "the hollow brush paints nothing";
    // Handle 0 is a failure, unlike the hollow brush above, which succeeds without painting.
    EXPECT_EQ(0, FillRect(w.dc, &r, 0)) << "no brush";
}

TEST(FrameRect, DrawsAOnePixelOutlineInsideTheRectangle) {
    Window w;
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Right and bottom are exclusive, so the outline runs through DC columns 0 to 3 and rows 0 to
    // 2, just filling the clip.
    RECT r{0, 0, 4, 3};
    EXPECT_EQ(1, FrameRect(w.dc, &r, red));
    DeleteObject(red);
    EXPECT_TRUE(SamePicture(w.surface, 0, 0,
                            Picture{{"......", ".RRRR.", ".R..R.", ".RRRR.", "......"}, LEGEND}));
}

TEST(SetPixel, WritesAndReadsWithinTheClipOnly) {
    Window w;
    EXPECT_EQ(RGB(255, 0, 0), SetPixel(w.dc, 3, 2, RGB(255, 0, 0)));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(w.dc, 3, 2));
    // One step past each edge of the 4 x 3 visible area. In surface pixels these are (5, 1), (1,
    // 4), (0, 1) and (1, 0), all within the 6 x 5 surface, so it is the clip that refuses them.
    const POINT outside[] = {{4, 0}, {0, 3}, {-1, 0}, {0, -1}};
    for (const POINT& p : outside) {
        EXPECT_EQ(CLR_INVALID, SetPixel(w.dc, p.x, p.y, RGB(255, 0, 0))) << p.x << "," << p.y;
        EXPECT_EQ(CLR_INVALID, GetPixel(w.dc, p.x, p.y)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(SamePicture(w.surface, 0, 0,
                            Picture{{"......", "......", "......", "....R.", "......"}, LEGEND}));
}

TEST(SetPixel, OnAOneBitBitmapTakesTheNearerOfBlackAndWhite) {
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP mono = CreateBitmap(2, 1, 1, 1, nullptr);
    const HGDIOBJ kept = SelectObject(dc, mono);
    // SetPixel returns the colour it stored, not the one asked for: light gray becomes white, and
    // pure red, with two channels at zero, becomes black.
    EXPECT_EQ(RGB(255, 255, 255), SetPixel(dc, 0, 0, RGB(200, 200, 200)));
    EXPECT_EQ(RGB(0, 0, 0), SetPixel(dc, 1, 0, RGB(255, 0, 0)));
    SelectObject(dc, kept);
    DeleteObject(mono);
    DeleteDC(dc);
}

TEST(DrawFocusRect, InvertsEveryOtherPixelOfTheOutlineAndTwiceRestores) {
    Window w;
    RECT r{0, 0, 4, 3};
    // The inverted outline pixels are those whose DC coordinates add up to an even number: (0, 0),
    // (2, 0), (3, 1), (0, 2) and (2, 2). Inverting the same set again brings back black.
    DrawFocusRect(w.dc, &r);
    EXPECT_TRUE(SamePicture(w.surface, 0, 0,
                            Picture{{"......", ".W.W..", "....W.", ".W.W..", "......"}, LEGEND}));
    DrawFocusRect(w.dc, &r);
    EXPECT_TRUE(SamePicture(w.surface, 0, 0,
                            Picture{{"......", "......", "......", "......", "......"}, LEGEND}));
}

}  // namespace
