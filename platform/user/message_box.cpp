// Message boxes: a modal dialog made at run time from the text's extent, with the
// information icon at its upper left, the text to its right and the buttons centred
// below; centred on the screen. MessageBeep sounds the display's beep.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

// Lays out a message box afresh on each call and runs it as a modal dialog. MessageBox measures
// the text and caption in pixels, works out the layout in pixels, converts it to dialog units and
// passes the finished template to RunDialogTemplate together with MessageBoxProc. That procedure
// centres the box, turns button commands into the result and lets the owner choose the colours.
// Nothing is kept between calls, and the template refers to locals of MessageBox.
constexpr int kTextId = 0xFFFF;  // the text's static, as the era numbered it
constexpr int kIconId = 0xFFFE;
constexpr int kMargin = 12;  // pixels round the content
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;  // between the icon and the text
constexpr int kButtonGap = 12;

// Pixels to dialog units, rounded up so that the box never comes out smaller.
int ToUnitsX(int px, SIZE base) {
    // Four horizontal units make one base width. With a base of 8, 33 pixels give (132 + 7) / 8 =
    // 17 units, which is 34 pixels. The rounding holds for sizes of zero or more.
    return (px * 4 + base.cx - 1) / base.cx;
}
int ToUnitsY(int px, SIZE base) {
    // Eight vertical units make one base height: with a base of 16, 33 pixels give (264 + 15) / 16
    // = 17 units.
    return (px * 8 + base.cy - 1) / base.cy;
}

SIZE MeasureText(const char* text, int maxWidth) {
    HDC hdc = CreateCompatibleDC(0);
    RECT r{0, 0, maxWidth, 0};
    // DT_CALCRECT draws nothing and instead fits r to the wrapped text. DT_NOPREFIX must agree
    // with SS_NOPREFIX on the text's static, or an ampersand would be measured differently from
    // how it is shown.
    DrawText(hdc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    DeleteDC(hdc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int CaptionWidth(const char* caption) {
    HDC hdc = CreateCompatibleDC(0);
    SIZE s{};
    // The caption must not be null here; MessageBox replaces a null one before it measures.
    GetTextExtentPoint(hdc, caption, static_cast<int>(std::strlen(caption)), &s);
    DeleteDC(hdc);
    return s.cx;
}

BOOL MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            RECT outer;
            GetWindowRect(box, &outer);
            int w = outer.right - outer.left;
            int h = outer.bottom - outer.top;
            // A 200 pixel wide box on a 640 pixel wide screen lands at x = 220.
            MoveWindow(box, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                       (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, FALSE);
            return TRUE;
        }
        case WM_COMMAND:
            if (wParam == IDOK || wParam == IDCANCEL) {
                // Escape and the close box answer Cancel only where there is a Cancel.
                bool hasCancel = GetDlgItem(box, IDCANCEL) != 0;
                EndDialog(box, wParam == IDCANCEL && hasCancel ? IDCANCEL : IDOK);
                return TRUE;
            }
            return FALSE;
        case WM_CTLCOLOR: {
            // The text and the box's face are the owner's to colour, as a message box's
            // colours were; the buttons keep their own.
            if (HIWORD(lParam) == CTLCOLOR_BTN) return FALSE;
            HWND owner = GetWindow(box, GW_OWNER);
            // The low word still names the window being coloured; only the kind is replaced, so
            // the owner can tell a message box from its own controls.
            LPARAM asked = MAKELONG(LOWORD(lParam), CTLCOLOR_MSGBOX);
            LRESULT brush = owner != 0 ? SendMessage(owner, WM_CTLCOLOR, wParam, asked) : 0;
            // With no owner, or an owner that answers 0, DefWindowProc sets the colours on the
            // same DC and supplies a stock brush.
            if (brush == 0) brush = DefWindowProc(box, WM_CTLCOLOR, wParam, asked);
            return static_cast<BOOL>(brush);
        }
        default:
            return FALSE;
    }
}

}  // namespace

// Returns the chosen button's id, or 0 when there is no screen or the dialog fails.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    EnsureStandardClasses();
    if (Screen() == nullptr) return 0;
    if (text == nullptr) text = "";
    if (caption == nullptr) caption = "Error";
    SIZE base = GetDialogFontBaseUnits();
    SIZE screen = Screen()->ScreenSize();
    // The icon and the button set share one word, so each is compared under its own mask.
    bool icon = (type & 0x00F0) == MB_ICONASTERISK;
    bool okCancel = (type & 0x000F) == MB_OKCANCEL;

    // Text wraps at five eighths of the screen: 400 pixels on a 640 pixel wide one, and never
    // under 64.
    SIZE textSize = MeasureText(text, std::max(screen.cx * 5 / 8, 64));
    int textX = kMargin + (icon ? kIconSize + kIconGap : 0);
    int contentHeight = std::max(textSize.cy, icon ? kIconSize : 0);
    // Short text is centred against the icon: a height of 16 beside 32 starts at 12 + 8 = 20.
    // Taller text starts at the margin.
    int textY = kMargin + (contentHeight - textSize.cy) / 2;
    // The same 40 by 14 units are given to the button items below, so both places must change
    // together. A base of 8 by 16 makes them 80 by 28 pixels.
    int buttonW = 40 * base.cx / 4;
    int buttonH = 14 * base.cy / 8;
    int buttons = okCancel ? 2 : 1;
    int buttonsW = buttons * buttonW + (buttons - 1) * kButtonGap;
    // The widest of the text row, the button row and the caption decides. Two 80 pixel buttons
    // need 172 + 24 = 196.
    int clientW = std::max({textX + textSize.cx + kMargin, buttonsW + 2 * kMargin,
                            CaptionWidth(caption) + 4 * kMargin});
    int buttonY = kMargin + contentHeight + kButtonGap;
    int clientH = buttonY + buttonH + kMargin;

    std::string iconText = std::to_string(IDI_ASTERISK);
    // Room for the fullest box: icon, text, OK and Cancel. n counts the slots in use.
    std::array<DialogItemTemplate, 4> items{};
    size_t n = 0;
    if (icon) {
        items[n++] = DialogItemTemplate{WS_CHILD | WS_VISIBLE | SS_ICON,
                                        ToUnitsX(kMargin, base),
                                        ToUnitsY(kMargin, base),
                                        ToUnitsX(kIconSize, base),
                                        ToUnitsY(kIconSize, base),
                                        kIconId,
                                        "STATIC",
                                        iconText.c_str()};
    }
    items[n++] = DialogItemTemplate{WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX,
                                    ToUnitsX(textX, base),
                                    ToUnitsY(textY, base),
                                    ToUnitsX(textSize.cx + 2, base),
                                    ToUnitsY(textSize.cy, base),
                                    kTextId,
                                    "STATIC",
                                    text};
    int unitsW = ToUnitsX(clientW, base);
    int buttonUnitsW = 40;
    int gapUnits = ToUnitsX(kButtonGap, base);
    int rowUnits = buttons * buttonUnitsW + (buttons - 1) * gapUnits;
    // The row is centred in units, after rounding, to match the template. A 196 pixel client at
    // base 8 is 98 units; the row takes 40 + 6 + 40 = 86, so OK starts at 6 and Cancel at 52.
    int firstX = (unitsW - rowUnits) / 2;
    int buttonUnitsY = ToUnitsY(buttonY, base);
    items[n++] =
        DialogItemTemplate{WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON,
                           firstX,
                           buttonUnitsY,
                           buttonUnitsW,
                           14,
                           IDOK,
                           "BUTTON",
                           "OK"};
    if (okCancel) {
        items[n++] = DialogItemTemplate{WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                        firstX + buttonUnitsW + gapUnits,
                                        buttonUnitsY,
                                        buttonUnitsW,
                                        14,
                                        IDCANCEL,
                                        "BUTTON",
                                        "Cancel"};
    }
    DialogTemplate t{};
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN;
    t.cx = unitsW;
    t.cy = ToUnitsY(clientH, base);
    t.caption = caption;
    // The span owns nothing, so items must stay alive until RunDialogTemplate returns.
    t.items = std::span<const DialogItemTemplate>(items.data(), n);
    int result = RunDialogTemplate(0, t, owner, MessageBoxProc, 0);
    return result < 0 ? 0 : result;
}

// The requested kind of sound is ignored, and without a screen the call does nothing.
void MessageBeep(UINT) {
    if (Screen() != nullptr) Screen()->Beep();
}
