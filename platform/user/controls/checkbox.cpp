// Checkboxes of the "BUTTON" class: a 13 x 13 box with a check mark, its text after it.
// The auto kinds flip their own mark on a click, then report the click.
#include "platform/user/controls/checkbox.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_base.h"
#include "platform/user/controls/look3d.h"
#include "platform/user/controls/press.h"
#include "platform/user/user.h"

namespace {

using namespace controls;

constexpr int kBoxSize = 13;
constexpr int kTextGap = 4;    // from the box to the text
constexpr int kMarkInset = 3;  // from the box's corner to the check mark's

struct Checkbox {
    PressState press;
    UINT check = 0;  // 0 clear, 1 checked, 2 indeterminate (three-state kinds)
    bool focused = false;
};

DWORD TypeOf(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK;
}

void Paint(HWND window, const Checkbox& c) {
    PaintScope paint(window);
    if (!IsWindowVisible(window)) {
        return;
    }
    const HDC hdc = paint.hdc();
    const HBRUSH brush = AskControlColour(window, hdc, CTLCOLOR_BTN);
    RECT client;
    GetClientRect(window, &client);
    FillRect(hdc, &client, brush);

    const int boxTop = (client.bottom - kBoxSize) / 2;
    const RECT box{0, boxTop, kBoxSize, boxTop + kBoxSize};
    const RECT inside = Has3dLook(window) ? DrawSunkenField(hdc, box) : DrawFlatBorder(hdc, box);
    // The box is the window colour, pressed the face colour.
    FillRect(hdc, &inside,
             static_cast<HBRUSH>(GetStockObject(c.press.pushed ? LTGRAY_BRUSH : WHITE_BRUSH)));
    if (c.check != 0) {
        DrawCheckMark(hdc, box.left + kMarkInset, box.top + kMarkInset,
                      c.check == 1 ? BLACK_BRUSH : GRAY_BRUSH);
    }

    const PaintText t = ReadWindowText(window);
    RECT text{kBoxSize + kTextGap, client.top, client.right, client.bottom};
    SetTextLook(window, hdc);
    DrawText(hdc, t.text, t.length, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!c.focused || !IsWindowEnabled(window)) {
        return;
    }
    // The focus ring goes round the text, or round the box when there is no text.
    RECT ring = box;
    InflateRect(&ring, 1, 1);
    if (t.length > 0) {
        RECT extent = text;
        DrawText(hdc, t.text, t.length, &extent, DT_CALCRECT | DT_SINGLELINE);
        const int height = extent.bottom - extent.top;
        const int top = (client.bottom - height) / 2;
        ring = RECT{text.left - 1, top - 1, extent.right + 1, top + height + 1};
    }
    ring.left = std::max(ring.left, client.left);
    ring.top = std::max(ring.top, client.top);
    ring.right = std::min(ring.right, client.right);
    ring.bottom = std::min(ring.bottom, client.bottom);
    DrawFocusRect(hdc, &ring);
}

void SetCheck(HWND window, Checkbox& c, UINT check) {
    if (c.check != check) {
        c.check = check;
        InvalidateRect(window, nullptr, FALSE);
    }
}

// What a click does to the mark of the auto kinds: two-state boxes flip, three-state
// ones go round clear, checked, indeterminate.
UINT NextCheck(DWORD type, UINT check) {
    if (type == BS_AUTO3STATE) {
        return (check + 1) % 3;
    }
    return check == 0 ? 1 : 0;
}

}  // namespace

bool IsCheckboxType(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}

LRESULT CheckboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        FreeData<Checkbox>(window);
        return DefWindowProc(window, message, wParam, lParam);
    }
    Checkbox& c = DataOf<Checkbox>(window);
    switch (HandlePress(window, c.press, message, wParam, lParam)) {
        case PressResult::Clicked: {
            const DWORD type = TypeOf(window);
            if (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE) {
                SetCheck(window, c, NextCheck(type, c.check));
            }
            NotifyParent(window, BN_CLICKED);
            return 0;
        }
        case PressResult::Handled:
            return 0;
        case PressResult::NotMine:
            break;
    }
    switch (message) {
        case WM_PAINT:
            Paint(window, c);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_BUTTON;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            c.focused = message == WM_SETFOCUS;
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case BM_GETCHECK:
            return c.check;
        case BM_SETCHECK: {
            // Any mark but "clear" checks a two-state box; only the three-state kinds show
            // the indeterminate mark.
            const DWORD type = TypeOf(window);
            const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
            UINT check = wParam == 0 ? 0 : 1;
            if (threeState && wParam == 2) {
                check = 2;
            }
            SetCheck(window, c, check);
            return 0;
        }
        case BM_GETSTATE:
            return static_cast<LRESULT>(c.check) | PressStateBits(c.press, c.focused);
        case BM_SETSTATE:
            SetPushed(window, c.press, wParam != 0);
            return 0;
        case BM_SETSTYLE:
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}
