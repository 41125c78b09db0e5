// The "STATIC" class: texts (left, centred, right; word-wrapped), icons, and the filled
// rectangles and outlined frames. Statics take no input.
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_base.h"
#include "platform/user/controls/controls.h"
#include "platform/user/controls/look3d.h"
#include "platform/user/user.h"

namespace {

using namespace controls;

DWORD StaticType(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & SS_TYPEMASK;
}

// An icon static's icon: the one whose number its text holds, from the instance that
// made the window. Icons are shared and never freed, so the handle is kept in the
// window's data slot as it stands.
HICON IconOf(HWND window) {
    return static_cast<HICON>(reinterpret_cast<uintptr_t>(GetWindowData(window)));
}

void LoadIconFromText(HWND window) {
    const PaintText t = ReadWindowText(window);
    const long number = std::strtol(t.text, nullptr, 10);
    HICON icon = 0;
    if (number > 0 && number <= 0xFFFF) {
        const HINSTANCE instance = GetWindowWord(window, GWW_HINSTANCE);
        icon = LoadIcon(instance, static_cast<UINT>(number));
    }
    SetWindowData(window, reinterpret_cast<void*>(static_cast<uintptr_t>(icon)));
    if (icon != 0) {
        // An icon static takes the icon's size, whatever the template said.
        RECT r;
        GetWindowRect(window, &r);
        POINT corner{r.left, r.top};
        ScreenToClient(GetParent(window), &corner);
        MoveWindow(window, corner.x, corner.y, GetSystemMetrics(SM_CXICON),
                   GetSystemMetrics(SM_CYICON), TRUE);
    }
}

void PaintText(HWND window, HDC hdc, HBRUSH brush, const RECT& client, DWORD type) {
    FillRect(hdc, &client, brush);
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (type) {
        case SS_CENTER:
            format |= DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
            format |= DT_LEFT | DT_SINGLELINE;
            break;
        case SS_LEFTNOWORDWRAP:
            format |= DT_LEFT | DT_EXPANDTABS;
            break;
        default:
            format |= DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
            break;
    }
    const controls::PaintText t = ReadWindowText(window);
    RECT r = client;
    SetTextLook(window, hdc);
    DrawText(hdc, t.text, t.length, &r, format);
}

void Paint(HWND window) {
    PaintScope paint(window);
    if (!IsWindowVisible(window)) {
        return;
    }
    const HDC hdc = paint.hdc();
    // Every static asks, frames included, so that a dialog sees each of its controls ask
    // before it paints; the rectangles and frames then use the system's fixed colours.
    const HBRUSH brush = AskControlColour(window, hdc, CTLCOLOR_STATIC);
    RECT client;
    GetClientRect(window, &client);
    const DWORD type = StaticType(window);
    const auto stock = [](int which) { return static_cast<HBRUSH>(GetStockObject(which)); };
    switch (type) {
        case SS_ICON:
            FillRect(hdc, &client, brush);
            if (IconOf(window) != 0) {
                DrawIcon(hdc, 0, 0, IconOf(window));
            }
            break;
        case SS_BLACKRECT:
            FillRect(hdc, &client, stock(BLACK_BRUSH));
            break;
        case SS_GRAYRECT:
            FillRect(hdc, &client, stock(GRAY_BRUSH));
            break;
        case SS_WHITERECT:
            FillRect(hdc, &client, stock(WHITE_BRUSH));
            break;
        // The frames are outlines only: what lies inside them is the dialog's, and the
        // controls standing there paint themselves.
        case SS_BLACKFRAME:
            FrameRect(hdc, &client, stock(BLACK_BRUSH));
            break;
        case SS_GRAYFRAME:
            FrameRect(hdc, &client, stock(GRAY_BRUSH));
            break;
        case SS_WHITEFRAME:
            FrameRect(hdc, &client, stock(WHITE_BRUSH));
            break;
        default:
            PaintText(window, hdc, brush, client, type);
            break;
    }
}

}  // namespace

LRESULT StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            if (StaticType(window) == SS_ICON) {
                LoadIconFromText(window);
            }
            return DefWindowProc(window, message, wParam, lParam);
        case WM_DESTROY:
            SetWindowData(window, nullptr);
            return DefWindowProc(window, message, wParam, lParam);
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint draws what the static covers
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETTEXT:
        case WM_ENABLE: {
            const LRESULT answer = DefWindowProc(window, message, wParam, lParam);
            if (message == WM_SETTEXT && StaticType(window) == SS_ICON) {
                LoadIconFromText(window);
            }
            InvalidateRect(window, nullptr, FALSE);
            return answer;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}
