// Bitmaps from their stored form, and instances: finding resources by number and loading
// a bitmap resource.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/resource.h"
#include "tests/platform/gdi/dib_test.h"
#include "tests/platform/gdi/pixel_check.h"

namespace {

// The bitmap's pixels as '#' (white) and '.' (black), read through a memory DC.
std::vector<std::string> ReadBack(HBITMAP bitmap) {
    // The size comes from the bitmap itself, so a wrong width or height shows up as a differing
    // list of rows.
    BITMAP info{};
    GetObject(bitmap, sizeof(info), &info);
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ kept = SelectObject(dc, bitmap);
    std::vector<std::string> rows;
    for (int y = 0; y < info.bmHeight; ++y) {
        std::string row;
        for (int x = 0; x < info.bmWidth; ++x)
            row += GetPixel(dc, x, y) == RGB(255, 255, 255) ? '#' : '.';
        rows.push_back(row);
    }
    // The bitmap has to leave the DC before the callers delete it, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(dc, kept);
    DeleteDC(dc);
    return rows;
}

// The rows are wider than 32 pixels, so a stored row takes 8 bytes with its padding to a multiple
// of four. No two rows are alike and none is symmetric, so a picture that is upside down or
// mirrored cannot pass.
const std::vector<std::string> SHAPE = {"#.........#.......................#",
                                        ".#.......#.........................",
                                        "..#######.........................#"};

// Runs with the white colour table entry second and then first. The stored bits are the same
// picture both times, but with the entries swapped the '#' pixels are black, so the expected rows
// are inverted.
TEST(CreateBitmapFromDib, ReadsRowsBottomUpAndSetsThePixelsOfTheWhiteEntry) {
    for (bool setIsWhite : {true, false}) {
        const std::vector<BYTE> dib = MakeDib(SHAPE, setIsWhite);
        const HBITMAP bitmap = CreateBitmapFromDib(dib.data(), dib.size());
        ASSERT_NE(0, bitmap) << "white entry " << (setIsWhite ? "second" : "first");
        BITMAP info{};
        GetObject(bitmap, sizeof(info), &info);
        EXPECT_EQ(1, info.bmBitsPixel);
        std::vector<std::string> want = SHAPE;
        if (!setIsWhite)  // the '#' pixels are index 1, now black
            for (std::string& row : want)
                for (char& c : row) c = c == '#' ? '.' : '#';
        EXPECT_EQ(want, ReadBack(bitmap)) << "white entry " << (setIsWhite ? "second" : "first");
        DeleteObject(bitmap);
    }
}

// Each case spoils one byte of a valid image or passes a shorter size, so a refusal can be put
// down to that one change.
TEST(CreateBitmapFromDib, RefusesWhatIsNotAOneBitBitmapInStoredForm) {
    const std::vector<BYTE> good = MakeDib(SHAPE);
    struct Case {
        const char* what;
        // The offsets are those of the 40-byte bitmap header: width at 4, planes at 12, bits per
        // pixel at 14, compression at 16 and colours used at 32. The fields are little-endian, so
        // changing the low byte is enough.
        size_t at;  // byte to change, or SIZE_MAX for none
        BYTE value;
        size_t size;
    };
    const Case cases[] = {
        {"header of another size", 0, 12, good.size()},
        {"8 bits per pixel", 14, 8, good.size()},
        {"two planes", 12, 2, good.size()},
        {"compressed", 16, 1, good.size()},
        {"zero width", 4, 0, good.size()},
        {"a colour table of 16", 32, 16, good.size()},
        {"last row cut short", SIZE_MAX, 0, good.size() - 1},
        {"header only", SIZE_MAX, 0, 40},
        {"nothing", SIZE_MAX, 0, 0},
    };
    // The count of live bitmaps is taken first, so that a bitmap created and then abandoned on a
    // refusal would show at the end.
    const int before = GdiLiveCount(GdiKind::Bitmap);
    for (const Case& c : cases) {
        std::vector<BYTE> dib = good;
        if (c.at != SIZE_MAX) dib[c.at] = c.value;
        EXPECT_EQ(0, CreateBitmapFromDib(dib.data(), c.size)) << c.what;
    }
    EXPECT_EQ(0, CreateBitmapFromDib(nullptr, 100));
    EXPECT_EQ(before, GdiLiveCount(GdiKind::Bitmap)) << "a refused bitmap leaves nothing";
}

TEST(CreateBitmapFromDib, TakesTheTopDownFormToo) {
    std::vector<BYTE> dib = MakeDib(SHAPE);
    // Reverse the rows and store the height negative.
    const size_t stride = 8, rows = 3;
    // The copy keeps the 40-byte header and the 8-byte colour table, so the pixels start at byte
    // 48. Row y moves to row 2 - y, which puts the top row first.
    std::vector<BYTE> flipped = dib;
    for (size_t y = 0; y < rows; ++y)
        std::copy(dib.begin() + 48 + y * stride, dib.begin() + 48 + (y + 1) * stride,
                  flipped.begin() + 48 + (rows - 1 - y) * stride);
    const int32_t negative = -3;
    // Writes the height at offset 8, low byte first: -3 is 0xFFFFFFFD and is stored as FD FF FF
    // FF.
    for (int i = 0; i < 4; ++i)
        flipped[8 + i] = static_cast<BYTE>(static_cast<uint32_t>(negative) >> (8 * i));
    const HBITMAP bitmap = CreateBitmapFromDib(flipped.data(), flipped.size());
    ASSERT_NE(0, bitmap);
    // The reversed rows and the negative height cancel out, so the picture is the same as from the
    // bottom-up form.
    EXPECT_EQ(SHAPE, ReadBack(bitmap));
    DeleteObject(bitmap);
}

const std::vector<BYTE> DOT = MakeDib({"..", ".#"});
const BitmapResource BITMAPS[] = {{7, DOT}};
const StringResource STRINGS[] = {{500, "first"}, {501, "second"}};
const DialogItemTemplate ITEMS[] = {{0, 1, 2, 3, 4, 10, "STATIC", "x"}};
const DialogTemplate DIALOGS[] = {{1000, 0, 0, 0, 10, 10, "caption", nullptr, nullptr, 0, ITEMS}};
// The table has to refer to the arrays above and not copy them, because the lookups are expected
// to return the addresses of their entries.
const ResourceTable TABLE = {DIALOGS, STRINGS, BITMAPS, {}};
// Has the same strings but no dialogs or bitmaps, so a lookup that ignored its instance would find
// something here that it should not.
const ResourceTable OTHER = {{}, STRINGS, {}, {}};

TEST(Instance, FindsEachResourceByNumber) {
    const HINSTANCE instance = CreateInstance(&TABLE);
    ASSERT_NE(0, instance);
    EXPECT_EQ(&TABLE, InstanceResources(instance));
    EXPECT_EQ(instance, CreateInstance(&TABLE)) << "one table, one instance";
    const HINSTANCE other = CreateInstance(&OTHER);
    EXPECT_NE(instance, other);
    EXPECT_EQ(&OTHER, InstanceResources(other));

    EXPECT_EQ(&STRINGS[1], FindStringResource(instance, 501));
    EXPECT_EQ(&DIALOGS[0], FindDialogTemplate(instance, 1000));
    EXPECT_EQ(&BITMAPS[0], FindBitmapResource(instance, 7));
    EXPECT_EQ(nullptr, FindStringResource(instance, 502));
    EXPECT_EQ(nullptr, FindIconResource(instance, 400));
    EXPECT_EQ(nullptr, FindDialogTemplate(other, 1000));
    EXPECT_EQ(nullptr, FindStringResource(0, 500)) << "no instance";
    EXPECT_EQ(nullptr, InstanceResources(0));
    // A number that is not zero but belongs to no instance must give null as well.
    EXPECT_EQ(nullptr, InstanceResources(1));
    EXPECT_EQ(0, CreateInstance(nullptr));
}

// Two loads of one number must give two separate bitmaps, each to be deleted by the caller. The
// live count returns to its start only if both are freed and the three failed loads created
// nothing.
TEST(LoadBitmap, MakesANewBitmapEachTimeOrNoneForAMissingNumber) {
    const HINSTANCE instance = CreateInstance(&TABLE);
    const int before = GdiLiveCount(GdiKind::Bitmap);
    const HBITMAP a = LoadBitmap(instance, 7);
    const HBITMAP b = LoadBitmap(instance, 7);
    ASSERT_NE(0, a);
    ASSERT_NE(0, b);
    EXPECT_NE(a, b);
    EXPECT_EQ((std::vector<std::string>{"..", ".#"}), ReadBack(a));
    EXPECT_EQ(0, LoadBitmap(instance, 8));
    EXPECT_EQ(0, LoadBitmap(CreateInstance(&OTHER), 7));
    EXPECT_EQ(0, LoadBitmap(0, 7));
    DeleteObject(a);
    DeleteObject(b);
    EXPECT_EQ(before, GdiLiveCount(GdiKind::Bitmap));
}

TEST(VgaPalette, HoldsBlackLightGrayDarkGrayAndWhiteWhereTheIconsExpectThem) {
    EXPECT_EQ(RGB(0, 0, 0), VGA_PALETTE[0]);
    EXPECT_EQ(RGB(192, 192, 192), VGA_PALETTE[7]);
    EXPECT_EQ(RGB(128, 128, 128), VGA_PALETTE[8]);
    EXPECT_EQ(RGB(255, 255, 255), VGA_PALETTE[15]);
    // Compares each of the 120 pairs once, so no two entries of the palette may share a colour.
    for (int i = 0; i < 16; ++i)
        for (int j = i + 1; j < 16; ++j)
            EXPECT_NE(VGA_PALETTE[i], VGA_PALETTE[j]) << i << " and " << j;
}

}  // namespace
