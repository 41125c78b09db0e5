// Bitmap 401 as stored: the information header, black then white, 960 bytes, and a black
// margin round the lettering.
#include <gtest/gtest.h>

#include <cstdint>

#include "res/zavelto_resources.h"

namespace {

constexpr int WIDTH = 171, HEIGHT = 38, ROW_BYTES = 24;
constexpr size_t HEADER = 40, COLOURS = 8;

uint32_t Le32(std::span<const BYTE> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
uint16_t Le16(std::span<const BYTE> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

std::span<const BYTE> LogoDib() {
    for (const BitmapResource& b : ZaveltoResources().bitmaps)
        if (b.id == IDB_LOGO) return b.dib;
    return {};
}

// Pixel (x, y), y counted from the top; the rows are stored from the bottom one up.
bool IsSet(std::span<const BYTE> dib, int x, int y) {
    const size_t row = HEADER + COLOURS + static_cast<size_t>(HEIGHT - 1 - y) * ROW_BYTES;
    return (dib[row + x / 8] >> (7 - x % 8)) & 1;
}

TEST(LogoBitmap, HeaderSaysOneBit171By38BottomUpUncompressed) {
    std::span<const BYTE> dib = LogoDib();
    ASSERT_EQ(dib.size(), 960u) << "bitmap 401 missing or of the wrong size";
    EXPECT_EQ(Le32(dib, 0), HEADER) << "header size";
    EXPECT_EQ(static_cast<int32_t>(Le32(dib, 4)), WIDTH) << "width";
    EXPECT_EQ(static_cast<int32_t>(Le32(dib, 8)), HEIGHT) << "height, positive: bottom-up";
    EXPECT_EQ(Le16(dib, 12), 1) << "planes";
    EXPECT_EQ(Le16(dib, 14), 1) << "bits per pixel";
    EXPECT_EQ(Le32(dib, 16), 0u) << "compression";
    const uint32_t imageSize = Le32(dib, 20), used = Le32(dib, 32);
    EXPECT_TRUE(imageSize == 0 || imageSize == ROW_BYTES * HEIGHT) << "image size " << imageSize;
    EXPECT_TRUE(used == 0 || used == 2) << "colours used " << used;
}

TEST(LogoBitmap, ColourZeroIsBlackAndOneIsWhite) {
    std::span<const BYTE> dib = LogoDib();
    ASSERT_EQ(dib.size(), 960u);
    EXPECT_EQ(Le32(dib, HEADER), 0x00000000u) << std::hex << "colour 0";
    EXPECT_EQ(Le32(dib, HEADER + 4), 0x00FFFFFFu) << std::hex << "colour 1";
}

TEST(LogoBitmap, LetteringKeepsABlackMargin) {
    std::span<const BYTE> dib = LogoDib();
    ASSERT_EQ(dib.size(), 960u);
    int set = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const bool edge = x == 0 || y == 0 || x == WIDTH - 1 || y == HEIGHT - 1;
            if (!IsSet(dib, x, y)) continue;
            ++set;
            EXPECT_FALSE(edge) << "pixel (" << x << ", " << y << ") on the edge is white";
        }
    // White lettering on black: a good part of the picture, far from all of it.
    EXPECT_GT(set, WIDTH * HEIGHT / 10) << "too little lettering";
    EXPECT_LT(set, WIDTH * HEIGHT / 2) << "the picture is mostly white";
}

}  // namespace
