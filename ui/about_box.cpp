// The About box reads and changes nothing of the application: it only waits for OK.
// Escape, Alt+F4 and Close arrive as IDCANCEL and leave it open.
#include "ui/about_box.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "ui/app_values.h"

BOOL AboutBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            if (wParam == IDOK) {
                EndDialog(box, 1);
            }
            return TRUE;
        case WM_CTLCOLOR: {
            const HDC hdc = static_cast<HDC>(wParam);
            SetTextColor(hdc, RGB(0, 0, 0));
            SetBkColor(hdc, RGB(192, 192, 192));
            return GetStockObject(LTGRAY_BRUSH);
        }
        default:
            return FALSE;
    }
}

void RunAboutBox(HWND panel) {
    // The result (1 after OK, -1 when the box cannot be made) changes nothing here.
    DialogBox(AppInstance, IDD_ABOUT, panel, AboutBoxProc);
}
