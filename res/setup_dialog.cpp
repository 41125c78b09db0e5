// Template 1002, the Setup dialog: the list of labelled outputs with its label edit and
// Set button, the base port's edit, the hidden logo mark, OK and Cancel.
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "res/resource_parts.h"

namespace {

// The style words are kept as the dialog was first laid out; each is spelled out beside it.
constexpr DialogItemTemplate ITEMS[] = {
    // WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX
    {0x50020007, 5, 2, 105, 53, -1, "BUTTON", "I/O Text"},
    // WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_SORT | CBS_DROPDOWNLIST
    {0x50210103, 14, 18, 88, 74, IDC_OUTPUTS, "COMBOBOX", ""},
    // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
    {0x50810080, 14, 36, 55, 12, IDC_LABEL, "EDIT", ""},
    // WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON
    {0x50010000, 72, 35, 30, 14, IDC_SET, "BUTTON", "&Set"},
    // WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX
    {0x50020007, 115, 2, 70, 53, -1, "BUTTON", "I/O Address"},
    // WS_CHILD | WS_VISIBLE | SS_LEFT
    {0x50000000, 120, 15, 60, 20, -1, "STATIC", "An ending 'h' means hexa value"},
    // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
    {0x50810080, 128, 36, 45, 12, IDC_ADDRESS, "EDIT", ""},
    // WS_CHILD | WS_VISIBLE | WS_GROUP | SS_BLACKFRAME
    {0x50020007, 0, 63, 190, 1, -1, "STATIC", ""},
    // WS_CHILD | SS_WHITEFRAME: never shown, it marks where the logo goes
    {0x40000009, 2, 68, 101, 27, IDC_LOGO, "STATIC", ""},
    // WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON
    {0x50030001, 105, 70, 40, 14, IDOK, "BUTTON", "&Ok"},
    // WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON
    {0x50000000, 145, 70, 40, 14, IDCANCEL, "BUTTON", "&Cancel"},
};

// WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT; placed
// from the owner's client area.
constexpr DialogTemplate SETUP = {
    IDD_SETUP, 0x90C800C0, 10, 23, 190, 95, "Zavelto Setup", nullptr, "MS Sans Serif", 8, ITEMS,
};

}  // namespace

const DialogTemplate& SetupDialogTemplate() {
    return SETUP;
}
