// Bitmaps and brushes: creating them, reading a bitmap's size, deleting either.
#include <cstring>

#include "platform/gdi/gdi_internal.h"

using namespace gdi;

namespace {

// Larger bitmaps than this are refused rather than left to fail an allocation.
constexpr int MAX_BITMAP_SIDE = 8192;

HBITMAP NewBitmap(int width, int height, bool mono, Object** out) {
    if (width <= 0 || height <= 0 || width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE) return 0;
    Object* o = nullptr;
    const HBITMAP bitmap = NewObject(ObjectKind::Bitmap, &o);
    if (bitmap == 0) return 0;
    o->mono = mono;
    o->pixels.Resize(width, height);
    *out = o;
    return bitmap;
}

uint32_t ReadLE32(const BYTE* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t ReadLE16(const BYTE* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DC* dc = FindDC(hdc);
    if (hdc != 0 && dc == nullptr) return 0;
    // A DC of no handle stands for the screen, which is in colour.
    const bool mono = dc != nullptr && TargetIsMono(*dc);
    Object* o = nullptr;
    return NewBitmap(width, height, mono, &o);
}

// One-bit bits are rows of 16-bit words, most significant bit first, 1 for white; 32-bit
// bits are 0x00RRGGBB pixels, rows top-down. No bits: all black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return 0;
    Object* o = nullptr;
    const HBITMAP bitmap = NewBitmap(width, height, bitsPerPixel == 1, &o);
    if (bitmap == 0 || bits == nullptr) return bitmap;
    if (bitsPerPixel == 32) {
        std::memcpy(o->pixels.pixels.data(), bits, o->pixels.pixels.size() * sizeof(uint32_t));
        for (uint32_t& p : o->pixels.pixels) p &= PIXEL_MASK;
        return bitmap;
    }
    const BYTE* rows = static_cast<const BYTE*>(bits);
    const int stride = (width + 15) / 16 * 2;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = rows + static_cast<size_t>(y) * stride;
        uint32_t* out = o->pixels.Row(y);
        for (int x = 0; x < width; ++x)
            out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? MONO_ONE : MONO_ZERO;
    }
    return bitmap;
}

HBITMAP CreateBitmapFromDib(const BYTE* dib, size_t size) {
    constexpr size_t HEADER = 40;
    if (dib == nullptr || size < HEADER || ReadLE32(dib) != HEADER) return 0;
    const int32_t width = static_cast<int32_t>(ReadLE32(dib + 4));
    const int32_t storedHeight = static_cast<int32_t>(ReadLE32(dib + 8));
    const uint16_t planes = ReadLE16(dib + 12);
    const uint16_t bitCount = ReadLE16(dib + 14);
    const uint32_t compression = ReadLE32(dib + 16);
    const uint32_t coloursUsed = ReadLE32(dib + 32);
    if (planes != 1 || bitCount != 1 || compression != 0) return 0;
    if (coloursUsed != 0 && coloursUsed != 2) return 0;
    if (width <= 0 || width > MAX_BITMAP_SIDE || storedHeight == 0 ||
        storedHeight < -MAX_BITMAP_SIDE || storedHeight > MAX_BITMAP_SIDE)
        return 0;
    // A negative height is the top-down form; the usual form runs from the bottom row up.
    const bool bottomUp = storedHeight > 0;
    const int height = bottomUp ? storedHeight : -storedHeight;
    const size_t stride = (static_cast<size_t>(width) + 31) / 32 * 4;
    const BYTE* table = dib + HEADER;
    const BYTE* bits = table + 2 * 4;
    if (size < HEADER + 2 * 4 + stride * static_cast<size_t>(height)) return 0;

    // An entry is white when its blue, green and red bytes all are 255.
    bool white[2];
    for (int i = 0; i < 2; ++i)
        white[i] = table[i * 4] == 0xFF && table[i * 4 + 1] == 0xFF && table[i * 4 + 2] == 0xFF;

    Object* o = nullptr;
    const HBITMAP bitmap = NewBitmap(width, height, true, &o);
    if (bitmap == 0) return 0;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = bits + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
        uint32_t* out = o->pixels.Row(y);
        for (int x = 0; x < width; ++x) {
            const int index = (row[x >> 3] >> (7 - (x & 7))) & 1;
            out[x] = white[index] ? MONO_ONE : MONO_ZERO;
        }
    }
    return bitmap;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    Object* o = nullptr;
    const HBRUSH brush = NewObject(ObjectKind::Brush, &o);
    if (brush != 0) o->colour = colour & PIXEL_MASK;
    return brush;
}

BOOL DeleteObject(HGDIOBJ object) {
    Object* o = FindObject(object);
    if (o == nullptr) return FALSE;
    if (o->stock) return TRUE;
    // An object still selected into a DC is kept: the DC would draw with freed memory.
    if (o->selections > 0) return FALSE;
    FreeObject(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* out) {
    Object* o = FindObject(object);
    if (o == nullptr || o->kind != ObjectKind::Bitmap) return 0;
    BITMAP info{};
    info.bmType = 0;
    info.bmWidth = o->pixels.width;
    info.bmHeight = o->pixels.height;
    info.bmWidthBytes = o->mono ? (o->pixels.width + 15) / 16 * 2 : o->pixels.width * 4;
    info.bmPlanes = 1;
    info.bmBitsPixel = o->mono ? 1 : 32;
    if (out == nullptr) return static_cast<int>(sizeof(BITMAP));
    const int n = size < static_cast<int>(sizeof(BITMAP)) ? size : static_cast<int>(sizeof(BITMAP));
    if (n <= 0) return 0;
    std::memcpy(out, &info, static_cast<size_t>(n));
    return n;
}
