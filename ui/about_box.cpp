// The About box reads and changes nothing of the application: it only waits for OK.
// Escape, Alt+F4 and Close arrive as IDCANCEL and leave it open.
#include "ui/about_box.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "ui/app_values.h"
#include "ui/dialog_colours.h"

BOOL AboutBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            if (wParam == IDOK) {
                EndDialog(box, 1);
            }
            return TRUE;
        case WM_CTLCOLOR:
            return BlackOnLightGray(static_cast<HDC>(wParam));
        default:
            return FALSE;
    }
}

void RunAboutBox(HWND panel) {
    // The result (1 after OK, -1 when the box cannot be made) changes nothing here.
    DialogBox(AppInstance, IDD_ABOUT, panel, AboutBoxProc);
}
