// What every control does the same way (see control_base.h).
#include "platform/user/controls/control_base.h"

#include "platform/ctl3d/ctl3d.h"
#include "platform/user/controls/look3d.h"

namespace controls {

HBRUSH AskControlColour(HWND control, HDC hdc, WORD kind) {
    const HWND parent = GetParent(control);
    LRESULT answer = 0;
    if (parent != 0) {
        answer = SendMessage(parent, WM_CTLCOLOR, hdc, MAKELONG(control, kind));
    }
    if (answer != 0) {
        return static_cast<HBRUSH>(answer);
    }
    // A parent that is no dialog (or a window procedure that keeps the default to itself)
    // leaves the colours to us: the defaults of the look this control wears.
    SetTextColor(hdc, RGB(0, 0, 0));
    const bool whiteGround = kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX ||
                             kind == CTLCOLOR_MSGBOX || !Has3dLook(control);
    SetBkColor(hdc, whiteGround ? RGB(0xFF, 0xFF, 0xFF) : kFaceColour);
    return GetStockObject(whiteGround ? WHITE_BRUSH : LTGRAY_BRUSH);
}

void NotifyParent(HWND control, WORD code) {
    const HWND parent = GetParent(control);
    if (parent == 0) {
        return;
    }
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                MAKELONG(control, code));
}

PaintText ReadWindowText(HWND window) {
    PaintText out{};
    out.length = GetWindowText(window, out.text, kPaintTextMax);
    if (out.length < 0) {
        out.length = 0;
    }
    out.text[out.length] = '\0';
    return out;
}

void SetTextLook(HWND control, HDC hdc) {
    SetBkMode(hdc, TRANSPARENT);
    if (!IsWindowEnabled(control)) {
        SetTextColor(hdc, kShadowColour);
    }
}

}  // namespace controls
