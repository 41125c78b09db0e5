// Template 1000, the About box: the program's icon, a rule, its name, version and
// notices, and OK.
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "res/resource_parts.h"

namespace {

constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;

constexpr DialogItemTemplate ITEMS[] = {
    // An icon static names its icon by number.
    {CHILD | WS_GROUP | SS_ICON, 7, 8, 18, 20, -1, "STATIC", "400"},
    {CHILD | SS_BLACKFRAME, 31, 0, 1, 75, -1, "STATIC", ""},
    {CHILD | SS_LEFT, 40, 8, 120, 8, -1, "STATIC", "Halvern For Windows"},
    {CHILD | SS_LEFT, 40, 18, 120, 8, -1, "STATIC", "Version 1.0"},
    {CHILD | SS_LEFT, 40, 28, 120, 8, -1, "STATIC", "(c) 1994 Halvern Home Labs"},
    {CHILD | SS_LEFT, 40, 38, 120, 8, -1, "STATIC", "Portions (c) Mirevane Soft"},
    {CHILD | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 55, 40, 14, IDOK, "BUTTON", "&Ok"},
};

// Placed from the owner's client area.
constexpr DialogTemplate ABOUT = {
    IDD_ABOUT,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    6,
    18,
    160,
    75,
    "About ...",
    nullptr,
    "MS Sans Serif",
    8,
    ITEMS,
};

}  // namespace

const DialogTemplate& AboutDialogTemplate() {
    return ABOUT;
}
