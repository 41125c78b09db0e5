// The "BUTTON" class: push buttons, default push buttons and group boxes. Checkboxes of
// the same class are handed to checkbox.cpp.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/checkbox.h"
#include "platform/user/controls/control_base.h"
#include "platform/user/controls/controls.h"
#include "platform/user/controls/look3d.h"
#include "platform/user/controls/press.h"
#include "platform/user/user.h"

namespace {

using namespace controls;

// Reads the style afresh on each call, so a type swapped in by BM_SETSTYLE shows in the next paint
// and the next WM_GETDLGCODE answer without a copy to keep in step.
DWORD ButtonType(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsPushType(DWORD type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// ---- Push buttons ----

struct PushButton {
    // Handed by reference to HandlePress and SetPushed; painting reads its pushed flag and
    // BM_GETSTATE reports from it.
    PressState press;
    bool focused = false;
};

void PaintPushButton(HWND window, PushButton& b) {
    PaintScope paint(window);
    if (!IsWindowVisible(window)) {
        return;
    }
    const HDC hdc = paint.hdc();
    const HBRUSH brush = AskControlColour(window, hdc, CTLCOLOR_BTN);
    RECT face;
    GetClientRect(window, &face);
    FillRect(hdc, &face, brush);
    if (ButtonType(window) == BS_DEFPUSHBUTTON) {
        // The default button wears one more black outline round the ordinary face.
        FrameRect(hdc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // A 75 x 23 default button leaves a face from (1,1) to (74,22), so the outline is not
        // painted over by the face that follows.
        InflateRect(&face, -1, -1);
    }
    RECT content = DrawButtonFace(hdc, face, brush, b.press.pushed, Has3dLook(window));

    const PaintText t = ReadWindowText(window);
    SetTextLook(window, hdc);
    DrawText(hdc, t.text, t.length, &content, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // A disabled button shows no ring even while the focused flag stays set; WM_ENABLE repaints
    // the control, so the ring goes and comes back with the enabled state.
    if (b.focused && IsWindowEnabled(window)) {
        RECT ring = content;
        InflateRect(&ring, -2, -2);
        DrawFocusRect(hdc, &ring);
    }
}

// HandlePress sees each message first, and only what it calls NotMine reaches the second switch.
LRESULT PushButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PushButton& b = DataOf<PushButton>(window);
    switch (HandlePress(window, b.press, message, wParam, lParam)) {
        case PressResult::Clicked:
            // Nothing touches `b` after this call: the parent may destroy the button while
            // handling the click, and WM_DESTROY frees the data that `b` refers to.
            NotifyParent(window, BN_CLICKED);
            return 0;
        case PressResult::Handled:
            return 0;
        case PressResult::NotMine:
            break;
    }
    switch (message) {
        case WM_PAINT:
            PaintPushButton(window, b);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_BUTTON | (ButtonType(window) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON
                                                                         : DLGC_UNDEFPUSHBUTTON);
        case WM_SETFOCUS:
            b.focused = true;
            // No erase is asked for, because the paint covers the whole client area before it
            // draws the ring.
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            b.focused = false;
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case BM_SETSTYLE: {
            // Only the push kinds trade places: the thick default border follows the focus.
            const DWORD wanted = static_cast<DWORD>(wParam) & BS_TYPEMASK;
            const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
            // Asking for the type the button already has changes nothing and causes no repaint; a
            // type that is not a push kind is ignored. Only the type bits are replaced: style
            // 0x50010000 with BS_DEFPUSHBUTTON (1) wanted becomes 0x50010001.
            if (IsPushType(wanted) && (style & BS_TYPEMASK) != wanted) {
                SetWindowLong(window, GWL_STYLE,
                              static_cast<LONG>((style & ~BS_TYPEMASK) | wanted));
                InvalidateRect(window, nullptr, FALSE);
            }
            return 0;
        }
        case BM_GETSTATE:
            return PressStateBits(b.press, b.focused);
        case BM_SETSTATE:
            SetPushed(window, b.press, wParam != 0);
            return 0;
        // A push button has no check mark, so it reads as clear and setting one has no effect.
        case BM_GETCHECK:
        case BM_SETCHECK:
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

// ---- Group boxes ----

// Where the caption stands: one average character in from the left edge.
constexpr int kGroupTextIndent = 6;

void PaintGroupBox(HWND window) {
    PaintScope paint(window);
    if (!IsWindowVisible(window)) {
        return;
    }
    const HDC hdc = paint.hdc();
    const HBRUSH brush = AskControlColour(window, hdc, CTLCOLOR_STATIC);
    RECT client;
    GetClientRect(window, &client);
    TEXTMETRIC tm{};
    // The text height places the frame: at 16, its top line lies at y = 8, behind the middle of
    // the caption's strip from 0 to 16.
    GetTextMetrics(hdc, &tm);

    // The inside is left alone: it is the dialog's ground, and the controls standing in
    // the box paint themselves.
    RECT frame{client.left, client.top + tm.tmHeight / 2, client.right, client.bottom};
    if (Has3dLook(window)) {
        DrawEtchedFrame(hdc, frame);
    } else {
        FrameRect(hdc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    const PaintText t = ReadWindowText(window);
    // Without a caption the top line must stay unbroken, so this leaves before the gap is cut.
    if (t.length == 0) {
        return;
    }
    RECT text{kGroupTextIndent, 0, client.right - kGroupTextIndent, tm.tmHeight};
    RECT extent = text;
    // DT_CALCRECT only measures, shrinking the copy to the caption, while `text` keeps the full
    // width for the real drawing.
    DrawText(hdc, t.text, t.length, &extent, DT_CALCRECT | DT_SINGLELINE);
    // A blank's width either side of the caption breaks the frame line.
    RECT gap{extent.left - 2, 0, std::min(extent.right + 2, client.right), tm.tmHeight};
    // The order matters: the frame is drawn first, this fill cuts it, and the caption goes into
    // the cut. A caption 40 wide spans 6 to 46 and clears 4 to 48; a long one is stopped at the
    // client's right edge.
    FillRect(hdc, &gap, brush);
    SetTextLook(window, hdc);
    DrawText(hdc, t.text, t.length, &text, DT_LEFT | DT_SINGLELINE);
}

// Keeps no data per window and does not go through HandlePress; mouse messages are swallowed here,
// so a click on the box sends the parent no BN_CLICKED.
LRESULT GroupBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            PaintGroupBox(window);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

LRESULT ButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every kind of the class, checkboxes too, answers these alike.
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole control
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default handling goes first, so that the new text or enabled state is in place
            // before the repaint is requested.
            const LRESULT answer = DefWindowProc(window, message, wParam, lParam);
            InvalidateRect(window, nullptr, FALSE);
            return answer;
        }
        default:
            break;
    }
    const DWORD type = ButtonType(window);
    // Must come before the WM_DESTROY branch: CheckboxProc frees its own Checkbox, which would
    // otherwise be freed below as a PushButton.
    if (IsCheckboxType(type)) {
        return CheckboxProc(window, message, wParam, lParam);
    }
    if (message == WM_DESTROY) {
        // A group box has no data to free. BM_SETSTYLE swaps push kinds only among themselves, so
        // it cannot lead a push button past this release.
        if (type != BS_GROUPBOX) {
            FreeData<PushButton>(window);
        }
        return DefWindowProc(window, message, wParam, lParam);
    }
    if (type == BS_GROUPBOX) {
        return GroupBoxProc(window, message, wParam, lParam);
    }
    // Takes every type that is neither a checkbox nor a group box, not just the two that
    // IsPushType names.
    return PushButtonProc(window, message, wParam, lParam);
}
