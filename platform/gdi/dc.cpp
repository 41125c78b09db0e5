// Device contexts: memory DCs over bitmaps, surface DCs over a window's pixels, the
// objects selected into them and their text colours.
#include "platform/gdi/gdi_internal.h"

namespace gdi {

Surface* TargetSurface(DC& dc) {
    if (!dc.memory) return dc.surface;
    Object* bitmap = FindObject(dc.bitmap);
    return bitmap != nullptr ? &bitmap->pixels : nullptr;
}

bool TargetIsMono(DC& dc) {
    if (!dc.memory) return false;
    Object* bitmap = FindObject(dc.bitmap);
    return bitmap != nullptr && bitmap->mono;
}

RECT TargetClip(DC& dc) {
    RECT out{0, 0, 0, 0};
    Surface* surface = TargetSurface(dc);
    if (surface == nullptr) return out;
    const RECT whole{0, 0, surface->width, surface->height};
    if (dc.memory) return whole;
    IntersectRect(&out, &whole, &dc.clip);
    return out;
}

uint32_t TargetPixel(DC& dc, COLORREF colour) {
    if (!TargetIsMono(dc)) return PixelFromColorRef(colour) & PIXEL_MASK;
    const int sum = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    return sum >= 3 * 128 ? MONO_ONE : MONO_ZERO;
}

}  // namespace gdi

using namespace gdi;

namespace {

HDC NewMemoryDC() {
    DC* dc = nullptr;
    const HDC hdc = NewDC(&dc);
    if (hdc == 0) return 0;
    dc->memory = true;
    dc->bitmap = StockBitmap();
    dc->brush = GetStockObject(WHITE_BRUSH);
    FindObject(dc->bitmap)->selections++;
    FindObject(dc->brush)->selections++;
    return hdc;
}

}  // namespace

HDC CreateCompatibleDC(HDC hdc) {
    // Every target here is of one kind of device, so the DC it is made for changes nothing;
    // a DC handle that names nothing is refused as the era refused it.
    if (hdc != 0 && FindDC(hdc) == nullptr) return 0;
    return NewMemoryDC();
}

HDC CreateSurfaceDC(Surface* surface, POINT origin, RECT clip) {
    if (surface == nullptr) return 0;
    DC* dc = nullptr;
    const HDC hdc = NewDC(&dc);
    if (hdc == 0) return 0;
    dc->surface = surface;
    dc->origin = origin;
    dc->clip = clip;
    dc->brush = GetStockObject(WHITE_BRUSH);
    FindObject(dc->brush)->selections++;
    return hdc;
}

BOOL DeleteDC(HDC hdc) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    // What is still selected stays alive for its owner to delete, now that no DC holds it.
    if (Object* brush = FindObject(dc->brush)) brush->selections--;
    if (Object* bitmap = FindObject(dc->bitmap)) bitmap->selections--;
    FreeDC(hdc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DC* dc = FindDC(hdc);
    Object* o = FindObject(object);
    if (dc == nullptr || o == nullptr) return 0;
    HGDIOBJ* slot = nullptr;
    if (o->kind == ObjectKind::Brush) {
        slot = &dc->brush;
    } else {
        // A bitmap goes into a memory DC only, and into one DC at a time.
        if (!dc->memory) return 0;
        if (object == dc->bitmap) return object;
        if (o->selections > 0 && !o->stock) return 0;
        slot = &dc->bitmap;
    }
    const HGDIOBJ previous = *slot;
    if (Object* old = FindObject(previous)) old->selections--;
    o->selections++;
    *slot = object;
    return previous;
}

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    const COLORREF previous = dc->textColour;
    dc->textColour = colour & PIXEL_MASK;
    return previous;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    const COLORREF previous = dc->bkColour;
    dc->bkColour = colour & PIXEL_MASK;
    return previous;
}

COLORREF GetTextColor(HDC hdc) {
    DC* dc = FindDC(hdc);
    return dc != nullptr ? dc->textColour : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc) {
    DC* dc = FindDC(hdc);
    return dc != nullptr ? dc->bkColour : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}
