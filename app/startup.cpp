// Start-up and shutdown, in the order the program has always made its calls: beep and
// leave for a second instance; title; class; 3-D controls; the panel; unregister.
#include "app/startup.h"

#include "platform/ctl3d/ctl3d.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "ui/app_values.h"
#include "ui/main_panel.h"

namespace {

// The class is registered as the program always registered it, though no window of it is
// ever made: the panel is a window of the platform's own dialog class.
BOOL RegisterAppClass(HINSTANCE instance) {
    const HICON icon = LoadIcon(instance, IDI_APP);
    const HCURSOR cursor = LoadCursor(0, IDC_ARROW);
    const HBRUSH background = GetStockObject(WHITE_BRUSH);
    WNDCLASS windowClass;
    windowClass.style = 0;
    windowClass.lpfnWndProc = DefDlgProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = APP_CLASS_NAME;
    return RegisterClass(&windowClass);
}

}  // namespace

int ZaveltoMain(HINSTANCE instance, bool previousInstance) {
    if (previousInstance) {
        MessageBeep(0);
        return 0;
    }
    LoadString(instance, IDS_TITLE, AppTitle, APP_TITLE_SIZE);
    if (!RegisterAppClass(instance)) {
        return -1;
    }
    AppInstance = instance;
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    DialogBox(instance, IDD_MAIN, 0, MainPanelProc);
    return Ctl3dUnregister(instance);
}
