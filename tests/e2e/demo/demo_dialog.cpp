// A small dialog program on the platform over the X11 display, for the end-to-end tests
// and as an example of a program of its kind: an edit, a checkbox, a drop-down list, a
// button that opens a message box, OK and Cancel. It writes no files.
//
// On OK it prints "ok name=<edit text as hex> lamp=<0|1> colour=<item or none>"; every
// run ends with "result=<DialogBox's answer>". Exit status 0 once the dialog has run.
#include <cstdio>
#include <string>

#include "platform/ctl3d/ctl3d.h"
#include "platform/display/x11/x11_display.h"
#include "platform/user/user.h"

namespace {

constexpr int IDC_NAME = 10, IDC_LAMP = 11, IDC_COLOUR = 12, IDC_HELLO = 13;
constexpr UINT IDD_DEMO = 100;
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;

constexpr DialogItemTemplate ITEMS[] = {
    {CHILD | SS_LEFT, 6, 8, 30, 8, -1, "STATIC", "&Name:"},
    {CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 6, 80, 12, IDC_NAME, "EDIT", ""},
    {CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 6, 24, 60, 10, IDC_LAMP, "BUTTON", "&Lamp on"},
    {CHILD | SS_LEFT, 6, 42, 30, 8, -1, "STATIC", "&Colour:"},
    {CHILD | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, 40, 40, 80, 50, IDC_COLOUR, "COMBOBOX", ""},
    {CHILD | WS_TABSTOP | BS_PUSHBUTTON, 6, 62, 40, 14, IDC_HELLO, "BUTTON", "&Hello"},
    {CHILD | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 50, 62, 34, 14, IDOK, "BUTTON", "OK"},
    {CHILD | WS_TABSTOP | BS_PUSHBUTTON, 88, 62, 34, 14, IDCANCEL, "BUTTON", "Cancel"},
};

constexpr DialogTemplate DIALOGS[] = {
    {IDD_DEMO, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 20, 20,
     128, 82, "Demo dialog", nullptr, "MS Sans Serif", 8, ITEMS},
};

constexpr ResourceTable RESOURCES = {DIALOGS, {}, {}, {}};

void Report(HWND dialog) {
    char name[64];
    GetDlgItemText(dialog, IDC_NAME, name, sizeof name);
    std::printf("ok name=");
    for (const char* p = name; *p; ++p) std::printf("%02X", static_cast<unsigned char>(*p));
    std::printf(" lamp=%u colour=", IsDlgButtonChecked(dialog, IDC_LAMP));
    const auto selected =
        static_cast<WPARAM>(SendDlgItemMessage(dialog, IDC_COLOUR, CB_GETCURSEL, 0, 0));
    char colour[32] = "none";
    if (static_cast<int16_t>(selected) >= 0) {
        SendDlgItemMessage(dialog, IDC_COLOUR, CB_GETLBTEXT, selected, TextParam(colour));
    }
    std::printf("%s\n", colour);
}

BOOL DemoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            for (const char* colour : {"Red", "Green", "Blue"}) {
                SendDlgItemMessage(dialog, IDC_COLOUR, CB_ADDSTRING, 0, TextParam(colour));
            }
            return TRUE;
        case WM_COMMAND:
            switch (wParam) {
                case IDC_HELLO:
                    MessageBox(dialog, "Hello from the demo.", "Demo box",
                               MB_OK | MB_ICONINFORMATION);
                    std::printf("hello closed\n");
                    std::fflush(stdout);
                    return TRUE;
                case IDOK:
                    Report(dialog);
                    EndDialog(dialog, IDOK);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
            }
            return FALSE;
    }
    return FALSE;
}

}  // namespace

int main() {
    std::string reason;
    auto screen = display::OpenX11Display(&reason);
    if (!screen) {
        std::fprintf(stderr, "demo_dialog: %s\n", reason.c_str());
        return 1;
    }
    display::SetDisplay(screen.get());
    const HINSTANCE instance = CreateInstance(&RESOURCES);
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    const int result = DialogBox(instance, IDD_DEMO, 0, DemoProc);
    Ctl3dUnregister(instance);
    std::printf("result=%d\n", result);
    return 0;
}
