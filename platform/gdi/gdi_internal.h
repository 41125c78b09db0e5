// The graphics layer's own state: the tables behind DC and object handles, shared by the
// files of platform/gdi/ and by no one else.
#pragma once

#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi {

// A bitmap is a surface either way; a one-bit bitmap keeps only 0x000000 (bit 0) and
// 0xFFFFFF (bit 1), so raster operations on 32-bit words give one-bit results as they are.
constexpr uint32_t MONO_ZERO = 0x000000;
constexpr uint32_t MONO_ONE = 0xFFFFFF;
constexpr uint32_t PIXEL_MASK = 0x00FFFFFF;

enum class ObjectKind { Free, Brush, Bitmap };

struct Object {
    ObjectKind kind = ObjectKind::Free;
    bool stock = false;
    bool nullBrush = false;  // the hollow stock brush: paints nothing
    int selections = 0;      // DCs holding it; a selected object is not deleted
    COLORREF colour = 0;     // brushes
    bool mono = false;       // bitmaps
    Surface pixels;          // bitmaps
};

struct DC {
    bool used = false;
    bool memory = false;         // a memory DC draws into its selected bitmap
    Surface* surface = nullptr;  // a surface DC draws into the window layer's surface
    POINT origin{0, 0};
    RECT clip{0, 0, 0, 0};  // surface pixels; memory DCs clip to their bitmap alone
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    HBRUSH brush = 0;
    HBITMAP bitmap = 0;  // memory DCs only
};

// Table slots: a new record and its handle (0 when the table is full), and its release.
HGDIOBJ NewObject(ObjectKind kind, Object** out);
void FreeObject(HGDIOBJ object);
HDC NewDC(DC** out);
void FreeDC(HDC hdc);
HBITMAP StockBitmap();  // the 1x1 one-bit bitmap a new memory DC holds

// Live records by handle; nullptr for a handle that names nothing (or not that kind).
DC* FindDC(HDC hdc);
Object* FindObject(HGDIOBJ object);

// Where a DC's pixels are, and whether they are one-bit.
Surface* TargetSurface(DC& dc);
bool TargetIsMono(DC& dc);
// The DC's drawable area in surface pixels: its clip within its surface.
RECT TargetClip(DC& dc);

// A colour as it is stored in the DC's target: on a one-bit target the nearer of black and
// white (by the mean of the three channels), as the era realised colours on monochrome.
uint32_t TargetPixel(DC& dc, COLORREF colour);

// Writes `colour` into the pixels of `rect` (DC coordinates) within the DC's clip.
void FillPixels(DC& dc, const RECT& rect, uint32_t pixel);

}  // namespace gdi
