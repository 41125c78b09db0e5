// The drawing shared by the controls (see look3d.h).
#include "platform/user/controls/look3d.h"

namespace controls {

void FillStock(HDC hdc, int left, int top, int right, int bottom, int stock) {
    if (right <= left || bottom <= top) {
        return;
    }
    RECT r{left, top, right, bottom};
    FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(stock)));
}

RECT DrawSunkenField(HDC hdc, const RECT& r) {
    // Outer ring: shadow above and left, highlight below and right.
    FillStock(hdc, r.left, r.top, r.right - 1, r.top + 1, GRAY_BRUSH);
    FillStock(hdc, r.left, r.top, r.left + 1, r.bottom - 1, GRAY_BRUSH);
    FillStock(hdc, r.left, r.bottom - 1, r.right, r.bottom, WHITE_BRUSH);
    FillStock(hdc, r.right - 1, r.top, r.right, r.bottom, WHITE_BRUSH);
    // Inner ring: dark above and left, face below and right.
    FillStock(hdc, r.left + 1, r.top + 1, r.right - 2, r.top + 2, BLACK_BRUSH);
    FillStock(hdc, r.left + 1, r.top + 1, r.left + 2, r.bottom - 2, BLACK_BRUSH);
    FillStock(hdc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1, LTGRAY_BRUSH);
    FillStock(hdc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1, LTGRAY_BRUSH);
    return RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

RECT DrawFlatBorder(HDC hdc, const RECT& r) {
    FrameRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

void DrawEtchedFrame(HDC hdc, const RECT& r) {
    // The highlight outline one pixel down and right, then the shadow over it, so that
    // every edge reads as a groove.
    RECT light{r.left + 1, r.top + 1, r.right, r.bottom};
    RECT dark{r.left, r.top, r.right - 1, r.bottom - 1};
    FrameRect(hdc, &light, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(hdc, &dark, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

RECT DrawButtonFace(HDC hdc, const RECT& r, HBRUSH face, bool pressed, bool look3d) {
    FrameRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    FillRect(hdc, &in, face);
    if (!look3d) {
        if (pressed) {
            PatBlt(hdc, in.left, in.top, in.right - in.left, in.bottom - in.top, DSTINVERT);
        }
        return in;
    }
    if (pressed) {
        // Sunk: a shadow line above and left, the content one pixel down and right.
        FillStock(hdc, in.left, in.top, in.right, in.top + 1, GRAY_BRUSH);
        FillStock(hdc, in.left, in.top, in.left + 1, in.bottom, GRAY_BRUSH);
        return RECT{in.left + 2, in.top + 2, in.right, in.bottom};
    }
    FillStock(hdc, in.left, in.top, in.right - 1, in.top + 1, WHITE_BRUSH);
    FillStock(hdc, in.left, in.top, in.left + 1, in.bottom - 1, WHITE_BRUSH);
    FillStock(hdc, in.left, in.bottom - 1, in.right, in.bottom, GRAY_BRUSH);
    FillStock(hdc, in.right - 1, in.top, in.right, in.bottom, GRAY_BRUSH);
    FillStock(hdc, in.left + 1, in.bottom - 2, in.right - 1, in.bottom - 1, GRAY_BRUSH);
    FillStock(hdc, in.right - 2, in.top + 1, in.right - 1, in.bottom - 1, GRAY_BRUSH);
    return RECT{in.left + 1, in.top + 1, in.right - 2, in.bottom - 2};
}

namespace {
// A triangle of rows 7, 5, 3 and 1 pixels wide, centred in `r`.
void DrawTriangle(HDC hdc, const RECT& r, bool down) {
    const int cx = (r.left + r.right) / 2;
    const int top = (r.top + r.bottom) / 2 - 2;
    for (int row = 0; row < 4; ++row) {
        const int half = down ? 3 - row : row;
        FillStock(hdc, cx - half, top + row, cx + half + 1, top + row + 1, BLACK_BRUSH);
    }
}
}  // namespace

void DrawDownArrow(HDC hdc, const RECT& r) {
    DrawTriangle(hdc, r, true);
}
void DrawUpArrow(HDC hdc, const RECT& r) {
    DrawTriangle(hdc, r, false);
}

void DrawCheckMark(HDC hdc, int x, int y, int stock) {
    // Each column is a run of three pixels; the tops trace a tick.
    static const int kTops[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int c = 0; c < 7; ++c) {
        FillStock(hdc, x + c, y + kTops[c], x + c + 1, y + kTops[c] + 3, stock);
    }
}

}  // namespace controls
