// BitBlt and PatBlt: named raster operations on known pixels, the colour rules between
// one-bit and colour bitmaps, and clipping to surfaces and clip rectangles.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_check.h"

namespace {

// Colour bitmap `pixels` (0x00RRGGBB, one row) selected into a fresh memory DC made
// colour by it. Owns both and releases them.
struct ColourDC {
    HDC dc = 0;
    HBITMAP bitmap = 0;
    HGDIOBJ kept = 0;
    // `pixels` must hold w * h values, row after row, since only its data pointer reaches
    // CreateBitmap.
    ColourDC(int w, int h, const std::vector<uint32_t>& pixels) {
        bitmap = CreateBitmap(w, h, 1, 32, pixels.data());
        dc = CreateCompatibleDC(0);
        // Until this call the DC holds its one-bit starting bitmap; `kept` remembers that one for
        // the destructor.
        kept = SelectObject(dc, bitmap);
    }
    ~ColourDC() {
        // The bitmap has to leave the DC before DeleteObject, which refuses a selected one.
        SelectObject(dc, kept);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // GetPixel answers a COLORREF, with red in the low byte; the conversion gives the 0x00RRGGBB
    // form in which the tests write their pixels.
    uint32_t At(int x, int y) const { return PixelFromColorRef(GetPixel(dc, x, y)); }
};

// The pixel values in each channel meet every combination of pattern, source and
// destination bits: P = 0x0F, S = 0x33, D = 0x55 in a byte cover all eight.
constexpr uint32_t P_BITS = 0x0F0F0F;
// The first pixel carries the eight combinations in each channel. The third has a different value
// in every channel, so an exchange of red and blue would show as well.
const std::vector<uint32_t> SOURCE = {0x333333, 0x00FF00, 0xA5C3F0};
const std::vector<uint32_t> DEST = {0x555555, 0x0F00F0, 0x5A96E1};

// `meaning` states in plain bit operations what `rop` should do. Its complements also set the top
// byte, so callers mask the result to 24 bits.
struct NamedOp {
    const char* name;
    DWORD rop;
    std::function<uint32_t(uint32_t p, uint32_t s, uint32_t d)> meaning;
};

// On the first pixel's bytes, SRCERASE gives 0x33 & ~0x55 = 0x22, and the last entry gives (0x33 &
// 0x0F) | (0xCC & 0x55) = 0x47.
const NamedOp NAMED_OPS[] = {
    {"SRCCOPY", SRCCOPY, [](uint32_t, uint32_t s, uint32_t) { return s; }},
    {"SRCPAINT", SRCPAINT, [](uint32_t, uint32_t s, uint32_t d) { return s | d; }},
    {"SRCAND", SRCAND, [](uint32_t, uint32_t s, uint32_t d) { return s & d; }},
    {"SRCINVERT", SRCINVERT, [](uint32_t, uint32_t s, uint32_t d) { return s ^ d; }},
    {"SRCERASE", SRCERASE, [](uint32_t, uint32_t s, uint32_t d) { return s & ~d; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](uint32_t, uint32_t s, uint32_t) { return ~s; }},
    {"NOTSRCERASE", NOTSRCERASE, [](uint32_t, uint32_t s, uint32_t d) { return ~(s | d); }},
    {"MERGECOPY", MERGECOPY, [](uint32_t p, uint32_t s, uint32_t) { return p & s; }},
    {"MERGEPAINT", MERGEPAINT, [](uint32_t, uint32_t s, uint32_t d) { return ~s | d; }},
    {"PATCOPY", PATCOPY, [](uint32_t p, uint32_t, uint32_t) { return p; }},
    {"PATPAINT", PATPAINT, [](uint32_t p, uint32_t s, uint32_t d) { return p | ~s | d; }},
    {"PATINVERT", PATINVERT, [](uint32_t p, uint32_t, uint32_t d) { return p ^ d; }},
    {"DSTINVERT", DSTINVERT, [](uint32_t, uint32_t, uint32_t d) { return ~d; }},
    {"BLACKNESS", BLACKNESS, [](uint32_t, uint32_t, uint32_t) { return 0u; }},
    {"WHITENESS", WHITENESS, [](uint32_t, uint32_t, uint32_t) { return 0xFFFFFFu; }},
    {"brush where source is set (0x00E20746)", 0x00E20746,
     [](uint32_t p, uint32_t s, uint32_t d) { return (s & p) | (~s & d); }},
};

TEST(BitBlt, NamedOperationsGiveTheirMeaningOnEveryBitCombination) {
    ColourDC src(3, 1, SOURCE);
    for (const NamedOp& op : NAMED_OPS) {
        // A fresh destination for each operation, since the previous one has overwritten its
        // pixels; the source is only read and can be shared.
        ColourDC dest(3, 1, DEST);
        const HBRUSH brush = CreateSolidBrush(ColorRefFromPixel(P_BITS));
        const HGDIOBJ keptBrush = SelectObject(dest.dc, brush);
        ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 3, 1, src.dc, 0, 0, op.rop)) << op.name;
        SelectObject(dest.dc, keptBrush);
        DeleteObject(brush);
        for (int x = 0; x < 3; ++x) {
            const uint32_t want = op.meaning(P_BITS, SOURCE[x], DEST[x]) & 0xFFFFFF;
            // Compared as text so that a failure prints both colours in hexadecimal.
            EXPECT_EQ(PixelText(want), PixelText(dest.At(x, 0))) << op.name << ", pixel " << x;
        }
    }
}

TEST(PatBlt, AppliesPatternOperationsAndRefusesOnesThatNeedASource) {
    for (const NamedOp& op : NAMED_OPS) {
        // An operation needs a source when its meaning changes with the source.
        bool needsSource = false;
        // Each result bit depends only on the source bit in its own place, so trying a source of
        // all zeros and one of all ones is enough. P_BITS with a destination of 0x55 covers the
        // four pattern and destination pairs. SRCPAINT, for example, gives 0x55 and then 0xFF and
        // so needs a source, while PATINVERT gives 0x5A both times.
        for (uint32_t d : DEST)
            needsSource |=
                ((op.meaning(P_BITS, 0, d) ^ op.meaning(P_BITS, ~0u, d)) & 0xFFFFFF) != 0;
        ColourDC dest(3, 1, DEST);
        const HBRUSH brush = CreateSolidBrush(ColorRefFromPixel(P_BITS));
        const HGDIOBJ keptBrush = SelectObject(dest.dc, brush);
        // The result is kept for later so that the brush is released before any check.
        const BOOL done = PatBlt(dest.dc, 0, 0, 3, 1, op.rop);
        SelectObject(dest.dc, keptBrush);
        DeleteObject(brush);
        EXPECT_EQ(!needsSource, done != FALSE) << op.name;
        for (int x = 0; x < 3; ++x) {
            // A refused operation must leave the old pixels. For the others the source argument
            // makes no difference, so 0 stands in for it.
            const uint32_t want = needsSource ? DEST[x] : op.meaning(P_BITS, 0, DEST[x]) & 0xFFFFFF;
            EXPECT_EQ(PixelText(want), PixelText(dest.At(x, 0))) << op.name << ", pixel " << x;
        }
    }
}

TEST(BitBlt, OneBitSourceTakesTheDestinationsBackgroundForOnesAndTextColourForZeros) {
    // 0xA0 is 1010 0000, and its top four bits are the pixels from left to right; the second byte
    // only completes the 16-bit row.
    const BYTE bits[] = {0xA0, 0x00};  // one row of 16-bit words: 1 0 1 0
    const HBITMAP mono = CreateBitmap(4, 1, 1, 1, bits);
    const HDC monoDC = CreateCompatibleDC(0);
    const HGDIOBJ kept = SelectObject(monoDC, mono);
    // Colours unlike any expected result, so using the wrong DC's colours would show in the
    // comparison.
    SetBkColor(monoDC, RGB(1, 2, 3));  // the source DC's colours play no part
    SetTextColor(monoDC, RGB(4, 5, 6));

    ColourDC dest(4, 1, {0x111111, 0x222222, 0x333333, 0x444444});
    SetBkColor(dest.dc, RGB(0, 0, 255));
    SetTextColor(dest.dc, RGB(255, 0, 0));
    ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 4, 1, monoDC, 0, 0, SRCCOPY));
    const uint32_t blue = 0x0000FF, red = 0xFF0000;
    const uint32_t want[] = {blue, red, blue, red};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(PixelText(want[x]), PixelText(dest.At(x, 0))) << "pixel " << x;

    // The conversion comes first, the operation after: SRCAND keeps the destination's
    // bits where the converted source is all ones.
    ColourDC anded(4, 1, {0x123456, 0x123456, 0x123456, 0x123456});
    // `anded` keeps its default colours. A one becomes 0xFFFFFF and leaves 0x123456 as it was; a
    // zero becomes 0 and clears the pixel.
    ASSERT_TRUE(BitBlt(anded.dc, 0, 0, 4, 1, monoDC, 0, 0, SRCAND));  // white bk, black text
    const uint32_t andWant[] = {0x123456, 0, 0x123456, 0};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(PixelText(andWant[x]), PixelText(anded.At(x, 0))) << "SRCAND, pixel " << x;

    SelectObject(monoDC, kept);
    DeleteObject(mono);
    DeleteDC(monoDC);
}

TEST(BitBlt, ColourSourceIntoOneBitSetsThePixelsOfTheSourcesBackgroundColour) {
    // The last pixel misses the background by one step of green and must come out black, so the
    // match is exact and not by nearness. White comes out black too: brightness plays no part.
    ColourDC src(4, 1, {0x00FF00, 0xFFFFFF, 0x00FF00, 0x00FE00});
    SetBkColor(src.dc, RGB(0, 255, 0));
    const HBITMAP mono = CreateBitmap(4, 1, 1, 1, nullptr);
    const HDC monoDC = CreateCompatibleDC(0);
    const HGDIOBJ kept = SelectObject(monoDC, mono);
    SetBkColor(monoDC, RGB(0, 0, 0));  // the destination DC's colours play no part
    ASSERT_TRUE(BitBlt(monoDC, 0, 0, 4, 1, src.dc, 0, 0, SRCCOPY));
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    const COLORREF want[] = {white, black, white, black};
    // PixelText can take a COLORREF here because black and white read the same in either byte
    // order.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(PixelText(want[x]), PixelText(GetPixel(monoDC, x, 0))) << "pixel " << x;
    SelectObject(monoDC, kept);
    DeleteObject(mono);
    DeleteDC(monoDC);
}

// A window-like surface: DC origin (2, 1), clip (1, 1)-(5, 3), surface 6 x 4, painted
// with PATCOPY far beyond every edge.
TEST(BitBlt, ClipsToTheDestinationsClipRectangleAndSurface) {
    Surface surface;
    surface.Resize(6, 4);
    const HDC dc = CreateSurfaceDC(&surface, POINT{2, 1}, RECT{1, 1, 5, 3});
    const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    const HGDIOBJ kept = SelectObject(dc, brush);
    // In surface pixels this is (-8, -9)-(92, 91), cut to the clip's 4 x 2 pixels. The clip starts
    // one column left of the DC's origin, so DC column -1 is painted too.
    ASSERT_TRUE(PatBlt(dc, -10, -10, 100, 100, PATCOPY));
    SelectObject(dc, kept);
    DeleteObject(brush);
    // The surface belongs to the test and outlives its DC, so its pixels can still be compared
    // afterwards.
    DeleteDC(dc);
    const Picture want{{"......", ".RRRR.", ".RRRR.", "......"},
                       {{'.', 0x000000}, {'R', 0xFF0000}}};
    EXPECT_TRUE(SamePicture(surface, 0, 0, want));
}

TEST(BitBlt, CopiesOnlyWhatTheSourceSurfaceHolds) {
    ColourDC src(2, 2, {0x111111, 0x222222, 0x333333, 0x444444});
    Surface surface;
    surface.Resize(4, 4);
    const HDC dc = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 4, 4});
    // From (-1, -1) of the source: only its 2 x 2 pixels exist, landing at (2, 2)..(3, 3).
    ASSERT_TRUE(BitBlt(dc, 1, 1, 3, 3, src.dc, -1, -1, SRCCOPY));
    DeleteDC(dc);
    // Source pixel (0, 0) is one step into the transfer and lands at (1 + 1, 1 + 1). The
    // destination pixels whose source would lie at -1 keep their 0, and the call still succeeds.
    const Picture want{
        {"....", "....", "..12", "..34"},
        {{'.', 0}, {'1', 0x111111}, {'2', 0x222222}, {'3', 0x333333}, {'4', 0x444444}}};
    EXPECT_TRUE(SamePicture(surface, 0, 0, want));
}

TEST(BitBlt, OverlappingTransferWithinOneBitmapReadsThePixelsAsTheyWere) {
    ColourDC dc(4, 1, {0x010101, 0x020202, 0x030303, 0x040404});
    // Shifts the row one pixel to the right within itself. A plain left-to-right copy would read
    // pixels it had just written and spread 0x010101 over the whole row.
    ASSERT_TRUE(BitBlt(dc.dc, 1, 0, 3, 1, dc.dc, 0, 0, SRCCOPY));
    const uint32_t want[] = {0x010101, 0x010101, 0x020202, 0x030303};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(PixelText(want[x]), PixelText(dc.At(x, 0))) << "pixel " << x;
}

TEST(BitBlt, RefusesBadHandlesAndLeavesTheTargetAlone) {
    ColourDC dest(2, 1, {0x101010, 0x202020});
    EXPECT_FALSE(BitBlt(dest.dc, 0, 0, 2, 1, 0, 0, 0, SRCCOPY))
        << "a source operation needs a source";
    EXPECT_FALSE(BitBlt(0, 0, 0, 2, 1, dest.dc, 0, 0, SRCCOPY)) << "no destination";
    EXPECT_TRUE(BitBlt(dest.dc, 0, 0, 2, 1, 0, 0, 0, DSTINVERT)) << "no source needed";
    // 0xEFEFEF is the inverse of the original 0x101010, so this also shows that the refused copy
    // before it left the pixel alone.
    EXPECT_EQ(PixelText(0xEFEFEF), PixelText(dest.At(0, 0)));
}

}  // namespace
