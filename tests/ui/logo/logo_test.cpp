// The embossed logo, pixel for pixel against the picture it must give, on a light-gray
// ground of (W + 2) x (H + 2): the cases that matter, a missing bitmap, repeats and leaks.
#include "ui/logo.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/resource.h"
#include "res/zavelto_resources.h"
#include "tests/platform/gdi/dib_test.h"
#include "tests/platform/gdi/pixel_check.h"
#include "tests/ui/logo/embossed_picture.h"
#include "ui/app_values.h"

namespace {

// Paints small bitmaps, written as rows of text, through DrawEmbossedBitmap and compares the
// surface with the picture EmbossedPixel works out from the same rows. Use must come before the
// paint, because it puts the bitmap into a resource table and points the global AppInstance at it;
// TearDown puts the old instance back. Target supplies the surface and its DC, and Drawn compares
// the whole surface, so paint outside the logo fails too. Two tests also compare the counts of
// live GDI objects before and after painting.
constexpr uint32_t LIGHT = LOGO_LIGHT, WHITE = LOGO_WHITE, DARK = LOGO_DARK;
// None of the three grays, so an untouched pixel cannot pass for a painted one.
constexpr uint32_t GROUND = 0x123456;  // the target before the paint

// A window-like target: a 40 x 30 surface through a DC with origin (3, 2) and a clip of the
// whole surface, filled with GROUND.
struct Target {
    Surface surface;
    HDC dc = 0;
    Target() {
        surface.Resize(40, 30);
        for (uint32_t& p : surface.pixels) p = GROUND;
        // DC point (x, y) falls on surface (x + 3, y + 2), so a paint at (-3, -2) starts at the
        // surface's corner.
        dc = CreateSurfaceDC(&surface, POINT{3, 2}, RECT{0, 0, 40, 30});
    }
    // The DC goes first; the surface it was made on is a member and is destroyed after this body.
    ~Target() { DeleteDC(dc); }
};

// Bitmaps of a test instance, with the application instance pointed at it while a test runs.
class Logo : public ::testing::Test {
  protected:
    // Makes `rows` the only bitmap of the instance, under id 77. CreateInstance gets the table's
    // address, so the table is a member that lasts through the test, not a local.
    void Use(const std::vector<std::string>& rows) {
        dib_ = MakeDib(rows);
        bitmaps_[0] = BitmapResource{77, dib_};
        table_ = ResourceTable{{}, {}, bitmaps_, {}};
        AppInstance = CreateInstance(&table_);
        ASSERT_NE(0, AppInstance);
    }
    // Runs after a failed ASSERT too, so the next test does not inherit an instance whose table is
    // gone.
    void TearDown() override { AppInstance = savedInstance_; }

    // Everything outside the drawing keeps GROUND; inside it is the expected picture.
    ::testing::AssertionResult Drawn(const Surface& s, int left, int top,
                                     const std::vector<std::string>& rows) {
        // Two more each way, for the shadow lies two pixels right and down: 5 x 3 rows give a 7 x
        // 5 drawing.
        const int w = static_cast<int>(rows[0].size()) + 2, h = static_cast<int>(rows.size()) + 2;
        return SamePixels(s, 0, 0, s.width, s.height, [&](int x, int y) {
            const int u = x - left, v = y - top;
            if (u < 0 || v < 0 || u >= w || v >= h) return GROUND;
            return EmbossedPixel(rows, u, v);
        });
    }

  private:
    HINSTANCE savedInstance_ = AppInstance;
    std::vector<BYTE> dib_;
    BitmapResource bitmaps_[1];
    ResourceTable table_{};
};

struct Shape {
    const char* name;
    std::vector<std::string> rows;
};

// Edge cases of the rule order and of the canvas size. In the third, the set pixel (4, 3) of a 5 x
// 4 bitmap has its shadow at (6, 5), the very last pixel of the 7 x 6 canvas.
const Shape SHAPES[] = {
    {"all black", {".....", ".....", "....."}},
    {"one set pixel", {".....", "..#..", ".....", "....."}},
    {"a set pixel in the last column and row", {".....", ".....", ".....", "....#"}},
    {"a set pixel in the first column and row", {"#....", ".....", "....."}},
    {"a solid block", {"........", ".####...", ".####...", ".####...", "........"}},
    {"a whole bitmap set", {"###", "###"}},
    {"strokes that touch their own rims", {"#.#.#.#", ".#.#.#.", "##..##.", "...####"}},
    {"one pixel", {"#"}},
    {"wider than a padded row", {"#.................................#"}},
};

TEST_F(Logo, DrawsEachShapeEmbossedOnALightGrayGroundOfTwoMorePixelsEachWay) {
    for (const Shape& shape : SHAPES) {
        Use(shape.rows);
        Target target;
        EXPECT_EQ(1, DrawEmbossedBitmap(target.dc, 4, 5, 77)) << shape.name;
        // DC (4, 5) is surface (7, 7).
        EXPECT_TRUE(Drawn(target.surface, 7, 7, shape.rows)) << shape.name;
    }
}

TEST_F(Logo, OneSetPixelGivesAWhitePixelAndADarkGrayOneTwoFurtherOn) {
    Use({"....", ".#..", "....", "...."});
    Target target;
    ASSERT_EQ(1, DrawEmbossedBitmap(target.dc, -3, -2, 77));  // the surface's corner
    // Bitmap pixel (1, 1) gives white at (1, 1), the face at (2, 2), which looks like the ground,
    // and dark gray at (3, 3). The last row lies below the 6 x 6 canvas and must stay unpainted.
    const Picture want{{"LLLLLL", "LWLLLL", "LLLLLL", "LLLDLL", "LLLLLL", "LLLLLL", "......"},
                       {{'L', LIGHT}, {'W', WHITE}, {'D', DARK}, {'.', GROUND}}};
    EXPECT_TRUE(SamePicture(target.surface, 0, 0, want));
}

TEST_F(Logo, ASolidBlockHasWhiteTopAndLeftEdgesAndDarkGrayEdgesMovedByTwo) {
    Use({"......", ".###..", ".###..", "......"});
    Target target;
    ASSERT_EQ(1, DrawEmbossedBitmap(target.dc, -3, -2, 77));
    // The face covers columns 2 to 4 of rows 2 and 3 and wins over both other colours, so white is
    // left in row 1 and column 1, and dark gray in column 5 and row 4.
    const Picture want{{"LLLLLLLL",  //
                        "LWWWLLLL",  //
                        "LWLLLLLL",  //
                        "LLLLLDLL",  //
                        "LLLDDDLL",  //
                        "LLLLLLLL"},
                       {{'L', LIGHT}, {'W', WHITE}, {'D', DARK}}};
    EXPECT_TRUE(SamePicture(target.surface, 0, 0, want));
}

TEST_F(Logo, AMissingBitmapDrawsNothingAndMakesNothing) {
    Use({"#"});
    Target target;
    // Counted after Target has made its own DC, so that one is in both figures.
    const int dcs = GdiLiveCount(GdiKind::DC), brushes = GdiLiveCount(GdiKind::Brush),
              bitmaps = GdiLiveCount(GdiKind::Bitmap);
    EXPECT_EQ(0, DrawEmbossedBitmap(target.dc, 0, 0, 78));
    EXPECT_TRUE(SamePixels(target.surface, 0, 0, 40, 30, [](int, int) { return GROUND; }));
    EXPECT_EQ(dcs, GdiLiveCount(GdiKind::DC));
    EXPECT_EQ(brushes, GdiLiveCount(GdiKind::Brush));
    EXPECT_EQ(bitmaps, GdiLiveCount(GdiKind::Bitmap));
}

TEST_F(Logo, RepeatsExactlyAndLeavesNoObjectAndNoStockObjectChanged) {
    const std::vector<std::string> rows = {"##..#", "#.#.#", "..###"};
    Use(rows);
    Target first, second;
    const int dcs = GdiLiveCount(GdiKind::DC), brushes = GdiLiveCount(GdiKind::Brush),
              bitmaps = GdiLiveCount(GdiKind::Bitmap);
    ASSERT_EQ(1, DrawEmbossedBitmap(first.dc, 1, 1, 77));
    EXPECT_EQ(dcs, GdiLiveCount(GdiKind::DC)) << "DCs after one paint";
    EXPECT_EQ(brushes, GdiLiveCount(GdiKind::Brush)) << "brushes after one paint";
    EXPECT_EQ(bitmaps, GdiLiveCount(GdiKind::Bitmap)) << "bitmaps after one paint";
    ASSERT_EQ(1, DrawEmbossedBitmap(second.dc, 1, 1, 77));
    // Painting over a finished logo must give the same as painting over GROUND.
    ASSERT_EQ(1, DrawEmbossedBitmap(second.dc, 1, 1, 77));
    EXPECT_TRUE(SamePixels(second.surface, 0, 0, 40, 30, [&](int x, int y) {
        return first.surface.Row(y)[x];
    })) << "the second and third paints match the first";
    EXPECT_EQ(dcs, GdiLiveCount(GdiKind::DC)) << "DCs after three paints";
    EXPECT_EQ(brushes, GdiLiveCount(GdiKind::Brush)) << "brushes after three paints";
    EXPECT_EQ(bitmaps, GdiLiveCount(GdiKind::Bitmap)) << "bitmaps after three paints";

    // The stock brushes still fill with their own colours.
    const struct {
        int stock;
        uint32_t pixel;
    } stocks[] = {{WHITE_BRUSH, 0xFFFFFF}, {LTGRAY_BRUSH, 0xC0C0C0}, {BLACK_BRUSH, 0}};
    for (const auto& s : stocks) {
        RECT r{0, 0, 1, 1};
        // DC (0, 0) is surface (3, 2), outside the logo, which starts at (4, 3).
        FillRect(first.dc, &r, static_cast<HBRUSH>(GetStockObject(s.stock)));
        EXPECT_EQ(PixelText(s.pixel), PixelText(first.surface.Row(2)[3])) << "stock " << s.stock;
    }
}

TEST_F(Logo, IsClippedByTheTargetNotCutShortByIt) {
    const std::vector<std::string> rows = {"......", ".####.", "......"};
    Use(rows);
    Surface surface;
    surface.Resize(40, 30);
    for (uint32_t& p : surface.pixels) p = GROUND;
    // Only surface columns 0..9 and rows 0..9 show.
    const HDC dc = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 10, 10});
    // The 8 x 5 drawing would cover columns 5 to 12 and rows 8 to 12; only columns 5 to 9 of rows
    // 8 and 9 show, yet the result is still 1.
    ASSERT_EQ(1, DrawEmbossedBitmap(dc, 5, 8, 77));
    DeleteDC(dc);
    EXPECT_TRUE(SamePixels(surface, 0, 0, 40, 30, [&](int x, int y) {
        const int u = x - 5, v = y - 8;
        if (x >= 10 || y >= 10 || u < 0 || v < 0) return GROUND;
        return EmbossedPixel(rows, u, v);
    }));
}

TEST_F(Logo, TheProgramsOwnLogoIs173By40PixelsOfTheThreeGrays) {
    AppInstance = CreateInstance(&ZaveltoResources());
    Surface surface;
    surface.Resize(200, 50);
    for (uint32_t& p : surface.pixels) p = GROUND;
    const HDC dc = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 200, 50});
    ASSERT_EQ(1, DrawEmbossedBitmap(dc, 2, 3, IDB_LOGO));
    DeleteDC(dc);
    int white = 0, dark = 0;
    EXPECT_TRUE(SamePixels(surface, 0, 0, 200, 50, [&](int x, int y) {
        const uint32_t p = surface.Row(y)[x];
        const bool inside = x >= 2 && x < 2 + 173 && y >= 3 && y < 3 + 40;
        if (!inside) return GROUND;
        // The black margin of the bitmap keeps the canvas's outer ring plain ground.
        if (x == 2 || y == 3 || x == 2 + 172 || y == 3 + 39) return LIGHT;
        white += p == WHITE;
        dark += p == DARK;
        // A white or dark pixel is accepted wherever it lies inside the ring, so this checks only
        // the palette; the counts below show that both rims are there.
        return (p == WHITE || p == DARK) ? p : LIGHT;
    }));
    EXPECT_GT(white, 50) << "a white rim shows";
    EXPECT_GT(dark, 50) << "a dark-gray rim shows";
}

}  // namespace
