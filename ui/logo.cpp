// The embossed logo. Three transfers of the shape through a brush (white, then dark gray
// moved by two, then light gray moved by one) on a light-gray canvas give the raised look;
// the canvas is then copied whole, so the target is touched only once.
#include "ui/logo.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "ui/app_values.h"

namespace {

constexpr COLORREF LIGHT_GRAY = RGB(192, 192, 192);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF DARK_GRAY = RGB(127, 127, 127);

// Where the source is set the brush shows, elsewhere the canvas stays: D ^ (S & (P ^ D)).
constexpr DWORD ROP_BRUSH_THROUGH_SOURCE = 0x00E20746;

struct Pass {
    COLORREF colour;
    int offset;
};
constexpr Pass PASSES[] = {{WHITE, 0}, {DARK_GRAY, 2}, {LIGHT_GRAY, 1}};

}  // namespace

int DrawEmbossedBitmap(HDC target, int x, int y, UINT id) {
    const HBITMAP shape = LoadBitmap(AppInstance, id);
    if (shape == 0) return 0;
    BITMAP size{};
    GetObject(shape, sizeof(size), &size);
    const int w = size.bmWidth, h = size.bmHeight;

    const HDC canvasDC = CreateCompatibleDC(target);
    const HDC sourceDC = CreateCompatibleDC(target);
    const HGDIOBJ sourceKept = SelectObject(sourceDC, shape);
    const HBITMAP canvas = CreateCompatibleBitmap(target, w + 2, h + 2);
    const HGDIOBJ canvasKept = SelectObject(canvasDC, canvas);

    RECT whole;
    SetRect(&whole, 0, 0, w + 2, h + 2);
    const HBRUSH fill = CreateSolidBrush(LIGHT_GRAY);
    FillRect(canvasDC, &whole, fill);
    DeleteObject(fill);

    // The canvas DC keeps its white background and black text, so a set pixel of the
    // one-bit shape counts as all ones and a clear one as all zeros.
    for (const Pass& pass : PASSES) {
        const HBRUSH brush = CreateSolidBrush(pass.colour);
        const HGDIOBJ brushKept = SelectObject(canvasDC, brush);
        BitBlt(canvasDC, pass.offset, pass.offset, w, h, sourceDC, 0, 0, ROP_BRUSH_THROUGH_SOURCE);
        SelectObject(canvasDC, brushKept);
        DeleteObject(brush);
    }

    BitBlt(target, x, y, w + 2, h + 2, canvasDC, 0, 0, SRCCOPY);

    DeleteObject(SelectObject(sourceDC, sourceKept));
    DeleteObject(SelectObject(canvasDC, canvasKept));
    DeleteDC(canvasDC);
    DeleteDC(sourceDC);
    return 1;
}

int PaintLogo(HWND dialog, HDC hdc) {
    RECT placeholder;
    GetWindowRect(GetDlgItem(dialog, IDC_LOGO), &placeholder);
    POINT corner{placeholder.left, placeholder.top};
    ScreenToClient(dialog, &corner);
    return DrawEmbossedBitmap(hdc, corner.x, corner.y, IDB_LOGO);
}
