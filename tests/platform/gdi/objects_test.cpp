// The handle tables: memory DC defaults, selection, stock objects, deletion rules, stale
// handles, the table's capacity, and which bitmaps are compatible with which DC.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"

namespace {

// Follows GDI handles from creation to deletion and checks that the tables end as they began. Most
// tests build a Counts first, whose initialisers read the live counts at that moment, and finish
// with ExpectSameCounts. The counts are shared by the whole process, so the snapshot has to
// precede the test's first creation, and expectations are relative to it rather than to zero.
// Selection ties objects to DCs: a selected object cannot be deleted, so tests keep the handle
// SelectObject returns and select it back before deleting their own object.
struct Counts {
    int dcs = GdiLiveCount(GdiKind::DC);
    int brushes = GdiLiveCount(GdiKind::Brush);
    int bitmaps = GdiLiveCount(GdiKind::Bitmap);
};

// EXPECT rather than ASSERT, so a leak of one kind does not hide a leak of another; `when`
// completes the failure message.
void ExpectSameCounts(const Counts& before, const char* when) {
    EXPECT_EQ(before.dcs, GdiLiveCount(GdiKind::DC)) << "DCs " << when;
    EXPECT_EQ(before.brushes, GdiLiveCount(GdiKind::Brush)) << "brushes " << when;
    EXPECT_EQ(before.bitmaps, GdiLiveCount(GdiKind::Bitmap)) << "bitmaps " << when;
}

// GetObject answers the number of bytes written, so anything but the full structure size counts as
// a failure. The check does not stop the test; `info` starts zeroed so that the caller then
// compares zeros rather than stray memory.
BITMAP InfoOf(HBITMAP bitmap) {
    BITMAP info{};
    EXPECT_EQ(static_cast<int>(sizeof(info)), GetObject(bitmap, sizeof(info), &info));
    return info;
}

TEST(MemoryDC, StartsWithAOneByOneOneBitBitmapWhiteBackgroundBlackTextWhiteBrush) {
    const Counts before;
    const HDC dc = CreateCompatibleDC(0);
    ASSERT_NE(0, dc);
    EXPECT_EQ(RGB(255, 255, 255), GetBkColor(dc));
    EXPECT_EQ(RGB(0, 0, 0), GetTextColor(dc));

    const HBITMAP colour = CreateBitmap(2, 1, 1, 32, nullptr);
    // SelectObject returns the object it replaces, which is how the test gets hold of the bitmap
    // the DC was born with.
    const HGDIOBJ first = SelectObject(dc, colour);
    const BITMAP info = InfoOf(first);
    EXPECT_EQ(1, info.bmWidth);
    EXPECT_EQ(1, info.bmHeight);
    EXPECT_EQ(1, info.bmBitsPixel);

    // Each call reports the brush selected before it: the first reveals the default, the second
    // confirms the black brush and puts the white one back.
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), SelectObject(dc, GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), SelectObject(dc, GetStockObject(WHITE_BRUSH)));
    EXPECT_TRUE(PatBlt(dc, 0, 0, 2, 1, PATCOPY));
    // Pixel (1, 0) lies outside the original 1 x 1 bitmap, so reading it also shows that the DC
    // now has the size of the selected 2 x 1 bitmap.
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 1, 0)) << "the white brush paints white";

    // The DC's own bitmap goes back first, because DeleteObject refuses a bitmap that is still
    // selected.
    EXPECT_EQ(colour, SelectObject(dc, first));
    EXPECT_TRUE(DeleteObject(colour));
    EXPECT_TRUE(DeleteDC(dc));
    ExpectSameCounts(before, "after a DC and its bitmap are released");
}

TEST(CreateCompatibleBitmap, TakesTheFormatOfTheDCsTarget) {
    Surface surface;
    surface.Resize(2, 2);
    const HDC window = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 2, 2});
    // Both memory DCs are made from the 32-bit window DC, yet `monoMemory` yields one-bit bitmaps:
    // the format follows the bitmap selected in a memory DC, not the DC it was created from.
    const HDC monoMemory = CreateCompatibleDC(window);
    const HDC colourMemory = CreateCompatibleDC(window);
    const HBITMAP colourBitmap = CreateCompatibleBitmap(window, 2, 2);
    const HGDIOBJ kept = SelectObject(colourMemory, colourBitmap);

    struct Case {
        const char* dc;
        HDC hdc;
        int bitsPixel;
    };
    const Case cases[] = {{"a window's DC", window, 32},
                          {"no DC (the screen)", 0, 32},
                          {"a new memory DC (one-bit bitmap)", monoMemory, 1},
                          {"a memory DC holding a colour bitmap", colourMemory, 32}};
    for (const Case& c : cases) {
        const HBITMAP made = CreateCompatibleBitmap(c.hdc, 3, 2);
        ASSERT_NE(0, made) << c.dc;
        const BITMAP info = InfoOf(made);
        EXPECT_EQ(c.bitsPixel, info.bmBitsPixel) << c.dc;
        EXPECT_EQ(3, info.bmWidth) << c.dc;
        EXPECT_EQ(2, info.bmHeight) << c.dc;
        // `made` was never selected into a DC, so it can be deleted at once.
        DeleteObject(made);
    }
    EXPECT_EQ(0, CreateCompatibleBitmap(window, 0, 5)) << "an empty bitmap";
    EXPECT_EQ(0, CreateCompatibleBitmap(window, -1, 5)) << "a negative width";

    // Deselect, then delete: while `colourMemory` held the colour bitmap, deleting it would be
    // refused.
    SelectObject(colourMemory, kept);
    DeleteObject(colourBitmap);
    DeleteDC(colourMemory);
    DeleteDC(monoMemory);
    DeleteDC(window);
}

TEST(StockObjects, AreDistinctAndSurviveDeletion) {
    const Counts before;
    std::vector<HGDIOBJ> seen;
    // Relies on the stock brush indices being consecutive from WHITE_BRUSH to NULL_BRUSH.
    for (int i = WHITE_BRUSH; i <= NULL_BRUSH; ++i) {
        const HGDIOBJ o = GetStockObject(i);
        ASSERT_NE(0, o) << "stock object " << i;
        // Compares with every handle collected so far, so any two equal ones are caught.
        for (HGDIOBJ s : seen) EXPECT_NE(s, o) << "stock object " << i << " repeats one";
        seen.push_back(o);
        EXPECT_TRUE(DeleteObject(o)) << "deleting stock object " << i << " is harmless";
    }
    // The indices just outside the range give 0 rather than some other object.
    EXPECT_EQ(0, GetStockObject(-1));
    EXPECT_EQ(0, GetStockObject(NULL_BRUSH + 1));
    // Still usable: gray fills gray.
    Surface surface;
    surface.Resize(1, 1);
    const HDC dc = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 1, 1});
    RECT r{0, 0, 1, 1};
    // The loop above has already called DeleteObject on this brush, so the right colour here
    // proves that the call left it intact.
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(RGB(128, 128, 128), GetPixel(dc, 0, 0));
    DeleteDC(dc);
    ExpectSameCounts(before, "stock objects are not counted");
}

TEST(DeleteObject, RefusesWhatADCStillHoldsAndForgetsWhatIsGone) {
    const Counts before;
    const HDC a = CreateCompatibleDC(0);
    const HDC b = CreateCompatibleDC(0);
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
    EXPECT_EQ(before.brushes + 1, GdiLiveCount(GdiKind::Brush));
    // Two memory DCs exist by now, yet only one bitmap is added: the bitmaps they start with are
    // not counted.
    EXPECT_EQ(before.bitmaps + 1, GdiLiveCount(GdiKind::Bitmap));
    EXPECT_EQ(before.dcs + 2, GdiLiveCount(GdiKind::DC));

    const HGDIOBJ keptBrushA = SelectObject(a, brush);
    const HGDIOBJ keptBrushB = SelectObject(b, brush);  // a brush may be in two DCs
    const HGDIOBJ keptBitmap = SelectObject(a, bitmap);
    // `a` holds the bitmap at this point; the refusal is reported as 0, where a successful call
    // would return the previous bitmap.
    EXPECT_EQ(0, SelectObject(b, bitmap)) << "a bitmap is in one DC at a time";
    EXPECT_FALSE(DeleteObject(brush)) << "selected brush";
    EXPECT_FALSE(DeleteObject(bitmap)) << "selected bitmap";

    // The brush has two holders. Releasing it from `a` leaves one, so deletion still fails; only
    // after `b` lets go does it succeed.
    SelectObject(a, keptBrushA);
    EXPECT_FALSE(DeleteObject(brush)) << "still in the second DC";
    SelectObject(b, keptBrushB);
    EXPECT_TRUE(DeleteObject(brush));
    SelectObject(a, keptBitmap);
    EXPECT_TRUE(DeleteObject(bitmap));

    // Nothing has been created since the deletions, so the old handles cannot happen to name a
    // newer object.
    EXPECT_FALSE(DeleteObject(brush)) << "a deleted brush's handle names nothing";
    EXPECT_EQ(0, SelectObject(a, bitmap)) << "a deleted bitmap's handle names nothing";
    EXPECT_EQ(0, SelectObject(a, a)) << "a DC is no object";
    EXPECT_TRUE(DeleteDC(a));
    EXPECT_FALSE(DeleteDC(a)) << "a DC deleted twice";
    EXPECT_EQ(CLR_INVALID, SetTextColor(a, 0)) << "a deleted DC";
    EXPECT_TRUE(DeleteDC(b));
    ExpectSameCounts(before, "after everything was released");
}

TEST(DeleteDC, LeavesTheObjectsItHeldForTheirOwner) {
    const Counts before;
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    // The handle of the DC's first bitmap is dropped on purpose: the DC is to be deleted with
    // `bitmap` still selected.
    SelectObject(dc, bitmap);
    EXPECT_TRUE(DeleteDC(dc));
    // Deleting the DC ends its hold on the bitmap but not the bitmap itself, which still counts as
    // live until its own DeleteObject.
    EXPECT_EQ(before.bitmaps + 1, GdiLiveCount(GdiKind::Bitmap));
    EXPECT_TRUE(DeleteObject(bitmap)) << "no DC holds it any more";
    ExpectSameCounts(before, "after the bitmap was deleted");
}

TEST(ObjectTable, FillsUpAndRecovers) {
    const Counts before;
    std::vector<HBRUSH> brushes;
    // Creates brushes until the table reports that it is full by returning 0. The bound makes the
    // test fail, rather than run on, if that never happens.
    for (;;) {
        const HBRUSH b = CreateSolidBrush(RGB(9, 9, 9));
        if (b == 0) break;
        brushes.push_back(b);
        ASSERT_LT(brushes.size(), 70000u) << "the table never filled";
    }
    EXPECT_GT(brushes.size(), 500u) << "room for the objects of many paints";
    EXPECT_EQ(0, CreateBitmap(1, 1, 1, 1, nullptr)) << "bitmaps share the full table";
    // Asserted one by one, so that a failed deletion is reported here and not as a puzzling count
    // at the end.
    for (HBRUSH b : brushes) ASSERT_TRUE(DeleteObject(b));
    const HBRUSH again = CreateSolidBrush(RGB(9, 9, 9));
    EXPECT_NE(0, again);
    DeleteObject(again);
    ExpectSameCounts(before, "after the table was emptied");
}

TEST(DCTable, FillsUpAndRecovers) {
    const Counts before;
    std::vector<HDC> dcs;
    // `dc` is assigned in the condition before it is tested, and 0 ends the loop; the bound inside
    // serves as in the object table test.
    for (HDC dc; (dc = CreateCompatibleDC(0)) != 0;) {
        dcs.push_back(dc);
        ASSERT_LT(dcs.size(), 70000u) << "the table never filled";
    }
    EXPECT_GT(dcs.size(), 32u);
    for (HDC dc : dcs) ASSERT_TRUE(DeleteDC(dc));
    // Compares bitmaps too, so a DC that left its starting bitmap behind as a counted object would
    // show.
    ExpectSameCounts(before, "after the table was emptied");
}

TEST(Handles, OfDCsAndObjectsNeverMeet) {
    const HDC dc = CreateCompatibleDC(0);
    const HBRUSH brush = CreateSolidBrush(0);
    // The handle types convert into one another, so the compiler does not catch a mix-up; the
    // functions have to tell the two kinds apart by value. Both handles are live here, so the
    // refusals come from the kind and not from staleness.
    EXPECT_FALSE(DeleteObject(dc)) << "a DC handle is no object";
    EXPECT_FALSE(DeleteDC(brush)) << "an object handle is no DC";
    DeleteObject(brush);
    DeleteDC(dc);
}

}  // namespace
