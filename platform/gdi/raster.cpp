// Raster operations: BitBlt and PatBlt for any ternary operation code, and the fills,
// frames and single pixels built on the same clipping.
#include <algorithm>
#include <vector>

#include "platform/gdi/gdi_internal.h"

using namespace gdi;

namespace {

// The operation's truth table: result bit (p * 4 + s * 2 + d).
BYTE TruthTable(DWORD rop) {
    return static_cast<BYTE>((rop >> 16) & 0xFF);
}
bool UsesPattern(BYTE t) {
    return ((t >> 4) & 0x0F) != (t & 0x0F);
}
bool UsesSource(BYTE t) {
    return ((t >> 2) & 0x33) != (t & 0x33);
}

// The table applied to whole 32-bit words. The pattern is one word for the whole
// transfer, so it is folded into the table first: k[s * 2 + d] holds, in each bit, the
// result for that source and destination bit given the pattern's bit there. Each pixel
// then picks from k by its destination and source bits, eight plain bit operations.
void RowFromTable(BYTE t, uint32_t p, const uint32_t* __restrict s, uint32_t* __restrict d, int w) {
    auto entry = [t](int m) { return ((t >> m) & 1) != 0 ? ~0u : 0u; };
    uint32_t k[4];
    for (int sd = 0; sd < 4; ++sd) k[sd] = (p & entry(4 + sd)) | (~p & entry(sd));
    const uint32_t whenSet = k[3] ^ k[2], whenClear = k[1] ^ k[0];
    for (int i = 0; i < w; ++i) {
        const uint32_t srcOne = k[2] ^ (d[i] & whenSet);     // the answer where S is 1
        const uint32_t srcZero = k[0] ^ (d[i] & whenClear);  // and where S is 0
        d[i] = (srcZero ^ (s[i] & (srcOne ^ srcZero))) & PIXEL_MASK;
    }
}

// Where both rectangles overlap, in destination surface pixels, with the offset that
// turns a destination pixel into its source pixel.
struct Span {
    int left, top, right, bottom;
    int dxToSource, dyToSource;
};

// The source pixels of a span, already in the destination's format, as one block; taking
// them first also makes a transfer within one surface read what was there before it.
std::vector<uint32_t>& ConvertedSource(DC& dest, DC& src, const Span& span) {
    static std::vector<uint32_t> block;
    const int w = span.right - span.left, h = span.bottom - span.top;
    block.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    Surface& from = *TargetSurface(src);
    const bool srcMono = TargetIsMono(src), destMono = TargetIsMono(dest);
    // One bit into colour: 1 takes the destination's background, 0 its text colour.
    // Colour into one bit: the source's background colour gives 1, every other colour 0.
    const uint32_t one = PixelFromColorRef(dest.bkColour) & PIXEL_MASK;
    const uint32_t zero = PixelFromColorRef(dest.textColour) & PIXEL_MASK;
    const uint32_t srcBk = PixelFromColorRef(src.bkColour) & PIXEL_MASK;
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = from.Row(span.top + y + span.dyToSource) + span.left + span.dxToSource;
        uint32_t* out = block.data() + static_cast<size_t>(y) * w;
        if (srcMono == destMono) {
            std::copy(in, in + w, out);
        } else if (srcMono) {
            for (int x = 0; x < w; ++x) out[x] = in[x] == MONO_ONE ? one : zero;
        } else {
            for (int x = 0; x < w; ++x) out[x] = in[x] == srcBk ? MONO_ONE : MONO_ZERO;
        }
    }
    return block;
}

BOOL Transfer(HDC hdest, int x, int y, int width, int height, HDC hsrc, int srcX, int srcY,
              DWORD rop) {
    const BYTE table = TruthTable(rop);
    DC* dest = FindDC(hdest);
    if (dest == nullptr) return FALSE;
    Surface* to = TargetSurface(*dest);
    if (to == nullptr) return FALSE;
    const bool useSource = UsesSource(table);
    DC* src = nullptr;
    if (useSource) {
        src = FindDC(hsrc);
        if (src == nullptr || TargetSurface(*src) == nullptr) return FALSE;
    }
    uint32_t pattern = 0;
    if (UsesPattern(table)) {
        Object* brush = FindObject(dest->brush);
        // The hollow brush paints nothing.
        if (brush == nullptr || brush->nullBrush) return TRUE;
        pattern = TargetPixel(*dest, brush->colour);
    }
    if (width <= 0 || height <= 0) return TRUE;

    const RECT clip = TargetClip(*dest);
    const int left = x + dest->origin.x, top = y + dest->origin.y;
    Span span{std::max(left, clip.left),
              std::max(top, clip.top),
              std::min(left + width, clip.right),
              std::min(top + height, clip.bottom),
              0,
              0};
    if (useSource) {
        Surface* from = TargetSurface(*src);
        span.dxToSource = srcX + src->origin.x - left;
        span.dyToSource = srcY + src->origin.y - top;
        span.left = std::max(span.left, -span.dxToSource);
        span.top = std::max(span.top, -span.dyToSource);
        span.right = std::min(span.right, from->width - span.dxToSource);
        span.bottom = std::min(span.bottom, from->height - span.dyToSource);
    }
    if (span.right <= span.left || span.bottom <= span.top) return TRUE;

    const int w = span.right - span.left;
    // Without a source the operation does not depend on it: a row of zeros stands in.
    static std::vector<uint32_t> noSource;
    if (!useSource) noSource.assign(static_cast<size_t>(w), 0);
    const uint32_t* source = useSource ? ConvertedSource(*dest, *src, span).data() : nullptr;
    for (int row = span.top; row < span.bottom; ++row) {
        uint32_t* d = to->Row(row) + span.left;
        const uint32_t* s =
            source != nullptr ? source + static_cast<size_t>(row - span.top) * w : noSource.data();
        switch (table) {
            case 0xCC:  // SRCCOPY
                std::copy(s, s + w, d);
                break;
            case 0xF0:  // PATCOPY
                std::fill(d, d + w, pattern);
                break;
            default:
                RowFromTable(table, pattern, s, d, w);
                break;
        }
    }
    return TRUE;
}

// The clipped pixel of a DC at (x, y) of its coordinates, or nullptr outside.
uint32_t* PixelAt(DC& dc, int x, int y) {
    Surface* surface = TargetSurface(dc);
    if (surface == nullptr) return nullptr;
    const POINT p{x + dc.origin.x, y + dc.origin.y};
    const RECT clip = TargetClip(dc);
    if (!PtInRect(&clip, p)) return nullptr;
    return surface->Row(p.y) + p.x;
}

COLORREF ColourOf(DC& dc, uint32_t pixel) {
    if (TargetIsMono(dc)) return pixel == MONO_ONE ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return ColorRefFromPixel(pixel);
}

}  // namespace

namespace gdi {

void FillPixels(DC& dc, const RECT& rect, uint32_t pixel) {
    Surface* surface = TargetSurface(dc);
    if (surface == nullptr) return;
    RECT r = rect;
    OffsetRect(&r, dc.origin.x, dc.origin.y);
    const RECT clip = TargetClip(dc);
    if (!IntersectRect(&r, &r, &clip)) return;
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(surface->Row(y) + r.left, surface->Row(y) + r.right, pixel);
}

}  // namespace gdi

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    return Transfer(dest, x, y, width, height, src, srcX, srcY, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    if (UsesSource(TruthTable(rop))) return FALSE;
    return Transfer(hdc, x, y, width, height, 0, 0, 0, rop);
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DC* dc = FindDC(hdc);
    Object* b = FindObject(brush);
    if (dc == nullptr || rect == nullptr || b == nullptr || b->kind != ObjectKind::Brush) return 0;
    if (!b->nullBrush) FillPixels(*dc, *rect, TargetPixel(*dc, b->colour));
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DC* dc = FindDC(hdc);
    Object* b = FindObject(brush);
    if (dc == nullptr || rect == nullptr || b == nullptr || b->kind != ObjectKind::Brush) return 0;
    if (b->nullBrush || IsRectEmpty(rect)) return 1;
    const uint32_t pixel = TargetPixel(*dc, b->colour);
    const RECT& r = *rect;
    FillPixels(*dc, RECT{r.left, r.top, r.right, r.top + 1}, pixel);
    FillPixels(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, pixel);
    FillPixels(*dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, pixel);
    FillPixels(*dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, pixel);
    return 1;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    uint32_t* p = PixelAt(*dc, x, y);
    if (p == nullptr) return CLR_INVALID;
    *p = TargetPixel(*dc, colour);
    return ColourOf(*dc, *p);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr) return CLR_INVALID;
    uint32_t* p = PixelAt(*dc, x, y);
    return p != nullptr ? ColourOf(*dc, *p) : CLR_INVALID;
}

// Inverts every other pixel along the outline, so that drawing it twice takes it away.
// The dots follow the parity of x + y in the DC's coordinates.
void DrawFocusRect(HDC hdc, const RECT* rect) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr || rect == nullptr || IsRectEmpty(rect)) return;
    const RECT& r = *rect;
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) != 0) return;
        if (uint32_t* p = PixelAt(*dc, x, y)) *p ^= PIXEL_MASK;
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
}
