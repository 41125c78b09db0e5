// Icon 400: 32 x 32 palette indices with a mask, transparent round the picture, in the
// colours its picture needs.
#include <gtest/gtest.h>

#include <set>

#include "res/zavelto_resources.h"

namespace {

// Checks icon 400 as data, without drawing it: one colour index and one mask entry per pixel,
// stored row by row, where a mask of 1 means transparent. AppIcon looks it up by id and gives null
// when it is absent, so each test asserts the pointer and the array sizes before it reads a pixel.
constexpr int SIZE = 32;
// Palette indices of the colours the picture is made of.
constexpr BYTE OLIVE = 3, SILVER = 7, GRAY = 8, RED = 9, YELLOW = 11, BLUE = 12, WHITE = 15;

const IconResource* AppIcon() {
    for (const IconResource& i : ZaveltoResources().icons)
        if (i.id == IDI_APP) return &i;
    return nullptr;
}

TEST(AppIcon, IsThirtyTwoSquareWithAnIndexAndAMaskEntryPerPixel) {
    const IconResource* icon = AppIcon();
    ASSERT_NE(icon, nullptr) << "icon 400 missing";
    EXPECT_EQ(icon->width, SIZE);
    EXPECT_EQ(icon->height, SIZE);
    // Fatal, because the loop below reads all 1024 entries of both arrays.
    ASSERT_EQ(icon->indices.size(), size_t{SIZE * SIZE});
    ASSERT_EQ(icon->mask.size(), size_t{SIZE * SIZE});
    for (int p = 0; p < SIZE * SIZE; ++p) {
        EXPECT_LT(icon->indices[p], 16) << "pixel " << p % SIZE << ", " << p / SIZE;
        EXPECT_LE(icon->mask[p], 1) << "pixel " << p % SIZE << ", " << p / SIZE;
    }
}

TEST(AppIcon, CornersAreTransparent) {
    const IconResource* icon = AppIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->mask.size(), size_t{SIZE * SIZE});
    for (auto [x, y] : {std::pair{0, 0}, {SIZE - 1, 0}, {0, SIZE - 1}, {SIZE - 1, SIZE - 1}})
        EXPECT_EQ(icon->mask[y * SIZE + x], 1) << "corner " << x << ", " << y;
}

TEST(AppIcon, PaintsBulbHandAndCuffColoursWithACuffAtTheBottom) {
    const IconResource* icon = AppIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->mask.size(), size_t{SIZE * SIZE});
    std::set<BYTE> opaque;
    int transparent = 0;
    for (int p = 0; p < SIZE * SIZE; ++p) {
        // A colour under a transparent pixel is never seen, so only opaque pixels count as
        // painted.
        if (icon->mask[p])
            ++transparent;
        else
            opaque.insert(icon->indices[p]);
    }
    for (BYTE colour : {WHITE, YELLOW, RED, OLIVE, BLUE})
        EXPECT_TRUE(opaque.count(colour)) << "no pixel of palette colour " << int{colour};
    EXPECT_TRUE(opaque.count(GRAY) || opaque.count(SILVER)) << "no gray for the bulb's neck";
    // 1024 / 5 is 204 in whole numbers, so at least 205 pixels must be transparent.
    EXPECT_GT(transparent, SIZE * SIZE / 5) << "the picture should not fill the icon";
    bool cuffAtBottom = false;
    for (int x = 0; x < SIZE; ++x) {
        // Runs along the last row, from entry 992 to 1023; one opaque blue pixel is enough.
        const int p = (SIZE - 1) * SIZE + x;
        if (!icon->mask[p] && icon->indices[p] == BLUE) cuffAtBottom = true;
    }
    EXPECT_TRUE(cuffAtBottom) << "the bottom row shows no blue cuff";
}

}  // namespace
