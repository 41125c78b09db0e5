// Text in the built-in font: what TextOut covers, extents and metrics, and DrawText's
// placement, line breaking, clipping and access-key underlines.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_check.h"

namespace {

// Draws text on a fresh Page and judges it by the pixels left behind rather than by stored glyph
// pictures. Page fills its surface with GROUND, so Touched can find the drawn area and Count can
// tell ink from paper; this needs GROUND, INK and PAPER to be three different colours. Extent and
// Metrics ask the font for its sizes on small pages of their own, and the expected positions are
// computed from their answers, so the tests do not fix exact glyph widths.
constexpr uint32_t GROUND = 0x102030;  // what the surface holds before the text
constexpr COLORREF INK = RGB(255, 0, 0);
constexpr COLORREF PAPER = RGB(0, 0, 255);

// A 120 x 60 surface filled with GROUND and a DC over all of it, red on blue.
struct Page {
    Surface surface;
    HDC dc = 0;
    Page(int w = 120, int h = 60) {
        surface.Resize(w, h);
        for (uint32_t& p : surface.pixels) p = GROUND;
        dc = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, w, h});
        // The background mode stays at its default, opaque, on which the tests that look for
        // painted cells rely.
        SetTextColor(dc, INK);
        SetBkColor(dc, PAPER);
    }
    ~Page() { DeleteDC(dc); }
    // The smallest rectangle holding every pixel that is not GROUND.
    RECT Touched() const {
        // Starts inside out, so the first pixel found sets all four edges. If nothing was drawn,
        // the answer stays (width, height)-(0, 0).
        RECT r{surface.width, surface.height, 0, 0};
        for (int y = 0; y < surface.height; ++y)
            for (int x = 0; x < surface.width; ++x)
                if (surface.Row(y)[x] != GROUND) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    // One past the pixel, because right and bottom are exclusive.
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
    // Takes a COLORREF and converts it, since the surface stores 0x00RRGGBB: INK is 0x0000FF as a
    // COLORREF and 0xFF0000 as a pixel.
    int Count(COLORREF colour) const {
        int n = 0;
        for (uint32_t p : surface.pixels) n += p == PixelFromColorRef(colour) ? 1 : 0;
        return n;
    }
};

// Measuring draws nothing, so a 1 x 1 page is enough for text of any length.
SIZE Extent(const char* text) {
    Page page(1, 1);
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint(page.dc, text, static_cast<int>(std::strlen(text)), &size));
    return size;
}

TEXTMETRIC Metrics() {
    Page page(1, 1);
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(page.dc, &tm));
    return tm;
}

TEST(TextOut, OpaqueFillsExactlyTheTextsCellWithTheBackgroundAndInksInTheTextColour) {
    Page page;
    const char* text = "Output 12";
    ASSERT_TRUE(TextOut(page.dc, 5, 7, text, static_cast<int>(std::strlen(text))));
    const SIZE size = Extent(text);
    const RECT cell{5, 7, 5 + size.cx, 7 + size.cy};
    // Equality holds only in opaque mode, where the blank parts of the cell are painted too.
    EXPECT_EQ(RectText(cell), RectText(page.Touched()));
    // The expected value is taken from the surface itself: an ink pixel expects itself and passes,
    // and any other has to be PAPER. Which pixels are ink is left open.
    EXPECT_TRUE(SamePixels(page.surface, cell.left, cell.top, size.cx, size.cy, [&](int x, int y) {
        const uint32_t p = page.surface.Row(cell.top + y)[cell.left + x];
        // Every pixel of the cell is ink or paper; report any other as the wrong one.
        return p == PixelFromColorRef(INK) ? p : PixelFromColorRef(PAPER);
    }));
    // A cell filled with nothing but PAPER would pass the comparison above.
    EXPECT_GT(page.Count(INK), 20) << "the text shows";
}

TEST(TextOut, TransparentLeavesTheGroundBetweenTheStrokes) {
    Page page;
    SetBkMode(page.dc, TRANSPARENT);
    // A length of -1 has the call find the terminating zero itself.
    ASSERT_TRUE(TextOut(page.dc, 5, 7, "Output 12", -1));
    EXPECT_EQ(0, page.Count(PAPER));
    EXPECT_GT(page.Count(INK), 20);
    const RECT touched = page.Touched();
    const SIZE size = Extent("Output 12");
    // Without paper only the strokes are found, so they must lie within the cell but need not
    // reach its edges.
    EXPECT_GE(touched.left, 5);
    EXPECT_GE(touched.top, 7);
    EXPECT_LE(touched.bottom, 7 + size.cy);
}

TEST(TextOut, DrawsEveryPrintableByteAndNothingForASpace) {
    for (int c = 0x21; c <= 0xFF; ++c) {
        if (c == 0xA0 || c == 0xAD) continue;  // no-break space and soft hyphen may be blank
        Page page(30, 20);
        SetBkMode(page.dc, TRANSPARENT);
        // Where char is signed, bytes above 0x7F become negative, so the loop also shows that
        // glyph lookup copes with them.
        const char text[2] = {static_cast<char>(c), 0};
        TextOut(page.dc, 5, 2, text, 1);
        EXPECT_GT(page.Count(INK), 0) << "byte 0x" << std::hex << c << " drew nothing";
        EXPECT_GT(Extent(text).cx, 0) << "byte 0x" << std::hex << c << " has no width";
    }
    Page page(30, 20);
    SetBkMode(page.dc, TRANSPARENT);
    // A space leaves no ink but still has to move the next letter along, hence the width check
    // below.
    TextOut(page.dc, 5, 2, " ", 1);
    EXPECT_EQ(0, page.Count(INK));
    EXPECT_GT(Extent(" ").cx, 0);
}

TEST(TextOut, StaysInsideTheClip) {
    Surface surface;
    surface.Resize(40, 20);
    for (uint32_t& p : surface.pixels) p = GROUND;
    const HDC dc = CreateSurfaceDC(&surface, POINT{10, 0}, RECT{10, 0, 20, 20});
    // DC column -5 is surface column 5, so the text starts five pixels left of the clip and its
    // first part must be cut away.
    TextOut(dc, -5, 2, "MMMMMMMM", -1);
    DeleteDC(dc);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 10 || x >= 20) {
                ASSERT_EQ(PixelText(GROUND), PixelText(surface.Row(y)[x]))
                    << "outside the clip at (" << x << ", " << y << ")";
            }
}

TEST(TextMetrics, DescribeAnEightPointSansSerifCell) {
    const TEXTMETRIC tm = Metrics();
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GE(tm.tmHeight, 11);
    EXPECT_LE(tm.tmHeight, 16);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmHeight, Extent("Ag").cy);
    EXPECT_EQ(0, Extent("").cx);
    // No kerning between letters: the width of a text is the sum of its parts, on which the tab
    // test's expected width depends too.
    EXPECT_EQ(Extent("Out").cx + Extent("put").cx, Extent("Output").cx) << "advances add up";
    EXPECT_LT(Extent("iiii").cx, Extent("MMMM").cx) << "the font is proportional";
}

TEST(DialogFontBaseUnits, AreTheCellHeightAndTheRoundedMeanLetterWidth) {
    const SIZE units = GetDialogFontBaseUnits();
    EXPECT_EQ(Metrics().tmHeight, units.cy);
    const int letters = Extent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx;
    // The unit is the letters' total width divided by 52 and rounded, so 52 units may miss the
    // total by at most half of 52. A total of 330 gives 6, and 312 is 18 away.
    EXPECT_LE(std::abs(units.cx * 52 - letters), 26)
        << "letters " << letters << ", unit " << units.cx;
    EXPECT_GE(units.cx, 5);
    EXPECT_LE(units.cx, 8);
}

// Opaque DrawText shows where each line went: its cell is painted in the background.
TEST(DrawText, PlacesASingleLineByItsAlignment) {
    const char* text = "Setup";
    const SIZE size = Extent(text);
    const RECT box{10, 5, 110, 45};
    struct Case {
        const char* name;
        UINT format;
        int left, top;
    };
    // The box is 100 x 40, hence the constants. Halves round down, so an odd pixel is left over on
    // the right or at the bottom: a width of 27 would start at 10 + 36.
    const Case cases[] = {
        {"left", DT_LEFT | DT_SINGLELINE, 10, 5},
        {"centre", DT_CENTER | DT_SINGLELINE, 10 + (100 - size.cx) / 2, 5},
        {"right", DT_RIGHT | DT_SINGLELINE, 110 - size.cx, 5},
        {"vertical centre", DT_VCENTER | DT_SINGLELINE, 10, 5 + (40 - size.cy) / 2},
        {"bottom", DT_BOTTOM | DT_SINGLELINE, 10, 45 - size.cy},
        {"centre of both", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 10 + (100 - size.cx) / 2,
         5 + (40 - size.cy) / 2},
        {"vertical centre needs a single line", DT_VCENTER, 10, 5},
    };
    for (const Case& c : cases) {
        Page page;
        RECT r = box;
        // The result is the line's height for every placement, not the distance from the top of
        // the box.
        EXPECT_EQ(size.cy, DrawText(page.dc, text, -1, &r, c.format)) << c.name;
        const RECT want{c.left, c.top, c.left + size.cx, c.top + size.cy};
        EXPECT_EQ(RectText(want), RectText(page.Touched())) << c.name;
    }
}

TEST(DrawText, BreaksLinesAtNewlinesAndWithWordBreakAtSpaces) {
    const int h = Metrics().tmHeight;
    // The rectangle is exactly as wide as the two words, so the first cases also show that a line
    // which just fits is not broken.
    const int wide = Extent("aaa bbb").cx;
    struct Case {
        const char* name;
        const char* text;
        UINT format;
        int width;  // of the rectangle given
        int lines;
        int right;  // of the rectangle DT_CALCRECT answers, from its left
    };
    // `right` is the widest line's extent, which can be less than the given width, or more when a
    // single word is too long. In the newline case "\r\n" ends one line, not two.
    const Case cases[] = {
        {"two words fit, the third wraps", "aaa bbb ccc", DT_WORDBREAK, wide, 2, wide},
        {"spaces at the break are dropped", "aaa bbb     ccc", DT_WORDBREAK, wide, 2, wide},
        {"a word wider than the line stands alone, uncut", "aaa bbbbbbbbbbbbbbbbbbbbbbbbbb",
         DT_WORDBREAK, wide, 2, Extent("bbbbbbbbbbbbbbbbbbbbbbbbbb").cx},
        {"without word break the line runs on", "aaa bbb ccc", DT_LEFT, wide, 1,
         Extent("aaa bbb ccc").cx},
        {"newlines break lines", "aaa\nbbb ccc\r\nd", DT_LEFT, 500, 3, Extent("bbb ccc").cx},
        {"an empty line counts", "aaa\n\nb", DT_WORDBREAK, 500, 3, Extent("aaa").cx},
        {"a single line ignores newlines", "aaa\nbbb", DT_SINGLELINE, 500, 1,
         Extent("aaa\nbbb").cx},
    };
    for (const Case& c : cases) {
        Page page;
        // Only one pixel high, so the measured height must come from the lines and not from the
        // rectangle passed in.
        RECT r{3, 4, 3 + c.width, 5};
        EXPECT_EQ(c.lines * h, DrawText(page.dc, c.text, -1, &r, c.format | DT_CALCRECT)) << c.name;
        EXPECT_EQ(RectText(RECT{3, 4, 3 + c.right, 4 + c.lines * h}), RectText(r)) << c.name;
        EXPECT_EQ(0, page.Count(INK) + page.Count(PAPER)) << c.name << ": measuring draws nothing";

        // Drawn, the lines cover the same height.
        RECT drawn{3, 4, 3 + c.width, 60};
        EXPECT_EQ(c.lines * h, DrawText(page.dc, c.text, -1, &drawn, c.format | DT_NOCLIP))
            << c.name;
        // Touched sees the full height because opaque lines paint whole cells and the last line is
        // never empty in these cases.
        EXPECT_EQ(4 + c.lines * h, page.Touched().bottom) << c.name;
    }
}

TEST(DrawText, AmpersandUnderlinesTheNextLetterUnlessNoPrefix) {
    const TEXTMETRIC tm = Metrics();
    struct Case {
        const char* text;
        UINT format;
        const char* shown;  // the text whose extent the line takes
    };
    // A doubled ampersand shows one, and an ampersand at the very end shows nothing.
    const Case cases[] = {{"&Setup", 0, "Setup"},
                          {"Set&up", 0, "Setup"},
                          {"A && B", 0, "A & B"},
                          {"&Setup", DT_NOPREFIX, "&Setup"},
                          {"Tail&", 0, "Tail"}};
    for (const Case& c : cases) {
        Page page;
        // With the left edge at 0, the `right` that DT_CALCRECT writes is the width itself.
        RECT r{0, 0, 0, 0};
        DrawText(page.dc, c.text, -1, &r, c.format | DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(Extent(c.shown).cx, r.right) << c.text;
    }

    // "&S" is "S" with a line under the S, one row below the baseline, its advance wide.
    Page plain, marked;
    SetBkMode(plain.dc, TRANSPARENT);
    SetBkMode(marked.dc, TRANSPARENT);
    RECT r{2, 2, 100, 40};
    DrawText(plain.dc, "S", -1, &r, DT_SINGLELINE);
    DrawText(marked.dc, "&S", -1, &r, DT_SINGLELINE);
    // The rectangle's top is 2, so an ascent of 11, for example, would put the line in row 14.
    const int underline = 2 + tm.tmAscent + 1;
    const int advance = Extent("S").cx;
    // The plain page is the expected picture everywhere else, so the prefix may neither move nor
    // change the letter.
    EXPECT_TRUE(SamePixels(marked.surface, 0, 0, 100, 40, [&](int x, int y) {
        if (y == underline && x >= 2 && x < 2 + advance) return PixelFromColorRef(INK);
        return plain.surface.Row(y)[x];
    }));
}

TEST(DrawText, ClipsToItsRectangleUnlessNoClip) {
    for (bool noClip : {false, true}) {
        Page page;
        // At 10 x 10 the rectangle is lower than the font's cell, at least 11 rows by the metrics
        // test, so the clipped case cuts at the bottom as well as on the right.
        RECT r{10, 10, 20, 20};
        DrawText(page.dc, "MMMMMMMM", -1, &r, DT_SINGLELINE | (noClip ? DT_NOCLIP : 0));
        const RECT touched = page.Touched();
        if (noClip) {
            EXPECT_GT(touched.right, 20) << "NOCLIP draws past the rectangle";
        } else {
            EXPECT_EQ(RectText(RECT{10, 10, 20, 20}), RectText(touched)) << "clipped";
        }
    }
}

TEST(DrawText, ExpandsTabsToStopsOfEightAverageCharacters) {
    const int stop = 8 * Metrics().tmAveCharWidth;
    RECT r{0, 0, 0, 0};
    Page page;
    DrawText(page.dc, "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    // The tab carries "b" to the first stop whatever the width of "a", so that width is absent
    // from the sum. An average width of 5 would put the stop at 40.
    EXPECT_EQ(stop + Extent("b").cx, r.right);
}

}  // namespace
