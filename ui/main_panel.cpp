// The main panel's dialog procedure: it opens by loading the setup file and driving the
// whole card, switches one output per checkbox click, and saves the setup file when it
// is destroyed. Escape, Alt+F4 and Close do nothing; only Exit ends it.
#include "ui/main_panel.h"

#include "card/output_card.h"
#include "model/output_table.h"
#include "model/setup_file.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "ui/about_box.h"
#include "ui/app_values.h"
#include "ui/center_window.h"
#include "ui/dialog_colours.h"
#include "ui/logo.h"
#include "ui/setup_dialog.h"
#include "ui/show_message.h"
#include "ui/show_outputs.h"

namespace {

bool TableHeld() {
    return HeldOutputTable() != nullptr;
}

void OpenPanel(HWND panel) {
    SetWindowText(panel, AppTitle);
    if (!CreateOutputTable()) {
        // Without a table there is nothing to show or drive: the panel closes itself
        // before it takes any input.
        PostMessage(panel, WM_CLOSE, 0, 0);
        return;
    }
    if (!LoadSetup()) {
        ShowMessage(IDS_LOAD_FAILED, MB_OK);
        RestoreDefaults();
    }
    ShowOutputs(panel);
    WriteAllOutputs();
    CenterWindow(panel);
}

void HandleCommand(HWND panel, WPARAM wParam) {
    const int16_t id = static_cast<int16_t>(wParam);
    if (id >= IDC_OUTPUT_FIRST && id < IDC_OUTPUT_FIRST + OUTPUT_COUNT) {
        if (!TableHeld()) {
            return;
        }
        // The checkbox has flipped its own mark already; the table's state is what the
        // card gets.
        const int16_t index = static_cast<int16_t>(id - IDC_OUTPUT_FIRST);
        SetOutput(index, ToggleOutput(index));
        return;
    }
    switch (id) {
        case IDC_ABOUT:
            RunAboutBox(panel);
            break;
        case IDC_SETUP:
            RunSetupDialog(panel);
            break;
        case IDC_EXIT:
            EndDialog(panel, 0);
            break;
        default:
            break;  // IDCANCEL among them: Escape, Alt+F4 and Close leave the panel open
    }
}

void Paint(HWND panel) {
    PAINTSTRUCT paint;
    const HDC hdc = BeginPaint(panel, &paint);
    PaintLogo(panel, hdc);
    EndPaint(panel, &paint);
}

void SaveOnDestroy() {
    if (TableHeld() && !SaveSetup()) {
        ShowMessage(IDS_SAVE_FAILED, MB_OK);
    }
}

}  // namespace

BOOL MainPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
        case WM_INITDIALOG:
            OpenPanel(panel);
            return TRUE;
        case WM_COMMAND:
            HandleCommand(panel, wParam);
            return TRUE;
        case WM_PAINT:
            Paint(panel);
            return TRUE;
        case WM_CTLCOLOR:
            return BlackOnLightGray(static_cast<HDC>(wParam));
        case WM_DESTROY:
            SaveOnDestroy();
            return TRUE;
        case WM_CLOSE:
            if (!TableHeld()) {
                EndDialog(panel, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}
