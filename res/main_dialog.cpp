// Template 1001, the main panel: 36 output checkboxes in a frame, the hidden logo mark,
// and the About, Setup and Exit buttons.
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "res/resource_parts.h"

namespace {

// Describes the main panel as constant data: ITEMS lists the controls, MAIN adds the window's
// style, size and font, and MainDialogTemplate hands the result to ZaveltoResources for the
// resource table. Output i has control number IDC_OUTPUT_FIRST + i and caption i + 1, four to a
// row, so its nominal place is x = 10 + 60 * (i % 4), y = 10 + 15 * (i / 4). Output 27 is thus
// column 3 of row 6, at 190, 100, captioned 28. Position, number and caption are separate literals
// and have to be changed together.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
// WS_TABSTOP and WS_GROUP are left out here because only some boxes carry them. The first box
// opens a group that lasts until the next WS_GROUP, on the line under the frame, so the arrow keys
// move through the 36 boxes while Tab does not stop at each one. BS_AUTOCHECKBOX makes a box flip
// its own check mark when clicked.
constexpr DWORD CHECKBOX = CHILD | BS_AUTOCHECKBOX;

// Template order is the order Tab and the arrows follow. Checkbox 100 + i stands in
// reading order on a 60 x 15 grid; 103, 109 and 126 are one unit off it, as drawn.
constexpr DialogItemTemplate ITEMS[] = {
    {CHILD | WS_GROUP | SS_BLACKFRAME, 5, 5, 244, 142, -1, "STATIC", ""},
    {CHECKBOX | WS_GROUP | WS_TABSTOP, 10, 10, 55, 10, IDC_OUTPUT_FIRST + 0, "BUTTON", "1"},
    {CHECKBOX, 70, 10, 55, 10, IDC_OUTPUT_FIRST + 1, "BUTTON", "2"},
    {CHECKBOX, 130, 10, 55, 10, IDC_OUTPUT_FIRST + 2, "BUTTON", "3"},
    {CHECKBOX, 190, 11, 55, 10, IDC_OUTPUT_FIRST + 3, "BUTTON", "4"},
    {CHECKBOX, 10, 25, 55, 10, IDC_OUTPUT_FIRST + 4, "BUTTON", "5"},
    {CHECKBOX, 70, 25, 55, 10, IDC_OUTPUT_FIRST + 5, "BUTTON", "6"},
    {CHECKBOX, 130, 25, 55, 10, IDC_OUTPUT_FIRST + 6, "BUTTON", "7"},
    {CHECKBOX, 190, 25, 55, 10, IDC_OUTPUT_FIRST + 7, "BUTTON", "8"},
    {CHECKBOX, 10, 40, 55, 10, IDC_OUTPUT_FIRST + 8, "BUTTON", "9"},
    {CHECKBOX, 70, 40, 56, 10, IDC_OUTPUT_FIRST + 9, "BUTTON", "10"},
    {CHECKBOX, 130, 40, 55, 10, IDC_OUTPUT_FIRST + 10, "BUTTON", "11"},
    {CHECKBOX, 190, 40, 55, 10, IDC_OUTPUT_FIRST + 11, "BUTTON", "12"},
    {CHECKBOX, 10, 55, 55, 10, IDC_OUTPUT_FIRST + 12, "BUTTON", "13"},
    {CHECKBOX, 70, 55, 55, 10, IDC_OUTPUT_FIRST + 13, "BUTTON", "14"},
    {CHECKBOX, 130, 55, 55, 10, IDC_OUTPUT_FIRST + 14, "BUTTON", "15"},
    {CHECKBOX, 190, 55, 55, 10, IDC_OUTPUT_FIRST + 15, "BUTTON", "16"},
    {CHECKBOX, 10, 70, 55, 10, IDC_OUTPUT_FIRST + 16, "BUTTON", "17"},
    {CHECKBOX, 70, 70, 55, 10, IDC_OUTPUT_FIRST + 17, "BUTTON", "18"},
    {CHECKBOX, 130, 70, 55, 10, IDC_OUTPUT_FIRST + 18, "BUTTON", "19"},
    {CHECKBOX, 190, 70, 55, 10, IDC_OUTPUT_FIRST + 19, "BUTTON", "20"},
    {CHECKBOX, 10, 85, 55, 10, IDC_OUTPUT_FIRST + 20, "BUTTON", "21"},
    {CHECKBOX, 70, 85, 55, 10, IDC_OUTPUT_FIRST + 21, "BUTTON", "22"},
    {CHECKBOX, 130, 85, 55, 10, IDC_OUTPUT_FIRST + 22, "BUTTON", "23"},
    {CHECKBOX, 190, 85, 55, 10, IDC_OUTPUT_FIRST + 23, "BUTTON", "24"},
    {CHECKBOX, 10, 100, 55, 10, IDC_OUTPUT_FIRST + 24, "BUTTON", "25"},
    {CHECKBOX, 70, 100, 55, 10, IDC_OUTPUT_FIRST + 25, "BUTTON", "26"},
    {CHECKBOX, 130, 100, 54, 10, IDC_OUTPUT_FIRST + 26, "BUTTON", "27"},
    {CHECKBOX, 190, 100, 55, 10, IDC_OUTPUT_FIRST + 27, "BUTTON", "28"},
    {CHECKBOX, 10, 115, 55, 10, IDC_OUTPUT_FIRST + 28, "BUTTON", "29"},
    {CHECKBOX, 70, 115, 55, 10, IDC_OUTPUT_FIRST + 29, "BUTTON", "30"},
    {CHECKBOX, 130, 115, 55, 10, IDC_OUTPUT_FIRST + 30, "BUTTON", "31"},
    {CHECKBOX, 190, 115, 55, 10, IDC_OUTPUT_FIRST + 31, "BUTTON", "32"},
    {CHECKBOX, 10, 130, 55, 10, IDC_OUTPUT_FIRST + 32, "BUTTON", "33"},
    {CHECKBOX, 70, 130, 55, 10, IDC_OUTPUT_FIRST + 33, "BUTTON", "34"},
    {CHECKBOX, 130, 130, 55, 10, IDC_OUTPUT_FIRST + 34, "BUTTON", "35"},
    {CHECKBOX | WS_TABSTOP, 190, 130, 55, 10, IDC_OUTPUT_FIRST + 35, "BUTTON", "36"},
    {CHILD | WS_GROUP | SS_BLACKFRAME, 0, 154, 255, 1, -1, "STATIC", ""},
    {WS_CHILD | SS_WHITEFRAME, 5, 160, 109, 25, IDC_LOGO, "STATIC", ""},
    {CHILD | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON, 130, 160, 40, 14, IDC_ABOUT, "BUTTON",
     "&About..."},
    {CHILD | BS_PUSHBUTTON, 170, 160, 40, 14, IDC_SETUP, "BUTTON", "&Setup"},
    {CHILD | BS_DEFPUSHBUTTON, 210, 160, 40, 14, IDC_EXIT, "BUTTON", "&Exit"},
};

// The caption stays empty here: the panel sets the application title when it opens.
constexpr DialogTemplate MAIN = {
    IDD_MAIN,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
    0,
    0,
    255,
    190,
    "",
    nullptr,
    "MS Sans Serif",
    8,
    ITEMS,
};

}  // namespace

// The reference is to a constant with static storage, so it stays valid for the whole run;
// ZaveltoResources copies the template into its own array on its first call.
const DialogTemplate& MainDialogTemplate() {
    return MAIN;
}
