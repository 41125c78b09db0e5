// The fixture dialog of the control tests (see control_dialog.h).
#include "tests/platform/controls/control_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "platform/ctl3d/ctl3d.h"
#include "platform/gdi/surface.h"
#include "platform/resource.h"
#include "platform/user/testing.h"

namespace control_test {

namespace {

// Builds a modal dialog from tables in memory and runs test steps inside it. RunDialog empties the
// log, sets the look and queues the steps, then opens the dialog, whose procedure records commands
// and colour requests while the steps act on it. The log is one shared object, so tests set the
// brush and ink through it and read the results during or after the run.
constexpr UINT kDialogId = 1;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// Tests depend on this layout, in dialog units: ID_UNDER lies inside the combo box's full height
// (10 to 84), so the dropped list covers it.
const DialogItemTemplate kItems[] = {
    {kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 10, 10, 60, 10, ID_CHECK, "BUTTON",
     "&Alpha"},
    {kChild | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 10, 26, 40, 14, ID_PUSH, "BUTTON", "&Push"},
    {kChild | WS_TABSTOP | WS_GROUP | WS_BORDER | ES_AUTOHSCROLL, 10, 46, 55, 12, ID_EDIT, "EDIT",
     ""},
    {kChild | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 100, 10, 88, 74,
     ID_COMBO, "COMBOBOX", ""},
    {kChild | WS_TABSTOP | BS_PUSHBUTTON, 110, 40, 40, 14, ID_UNDER, "BUTTON", "&Under"},
    {kChild | WS_GROUP | BS_GROUPBOX, 10, 64, 80, 40, ID_GROUP, "BUTTON", "Group"},
    {kChild | SS_LEFT, 16, 76, 40, 24, ID_TEXT, "STATIC", "Wrapped static text"},
    {kChild | SS_BLACKFRAME, 100, 90, 30, 20, ID_FRAME, "STATIC", ""},
    {kChild | SS_ICON, 140, 90, 18, 20, ID_ICON, "STATIC", "400"},
    {kChild | SS_WHITEFRAME, 170, 90, 20, 20, ID_WHITE, "STATIC", ""},
    {kChild | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 160, 118, 40, 14, IDOK, "BUTTON", "OK"},
};

const DialogTemplate kDialogs[] = {
    {kDialogId, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0,
     210, 140, "Controls", nullptr, "MS Sans Serif", 8, kItems},
};

const std::array<BYTE, 32 * 32> kIconIndices = [] {
    std::array<BYTE, 32 * 32> a{};
    a.fill(ICON_PALETTE_INDEX);
    return a;
}();
const std::array<BYTE, 32 * 32> kIconMask{};
const IconResource kIcons[] = {{ICON_ID, 32, 32, kIconIndices, kIconMask}};

const ResourceTable kResources{kDialogs, {}, {}, kIcons};

// Created on first use and shared by every later run.
HINSTANCE Instance() {
    static const HINSTANCE instance = CreateInstance(&kResources);
    return instance;
}

BOOL FixtureProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            // The id is narrowed to 16 signed bits, so 0xFFFF is logged as -1. The checkbox's mark
            // is taken now, as a later read would miss what it was when the click was reported. OK
            // is merely logged too; it does not close the dialog.
            Log().commands.push_back(Command{static_cast<int>(static_cast<int16_t>(wParam)),
                                             HIWORD(lParam), IsDlgButtonChecked(dialog, ID_CHECK)});
            return TRUE;
        case WM_CTLCOLOR:
            Log().colours.push_back(ColourRequest{LOWORD(lParam), HIWORD(lParam)});
            if (Log().brush != 0) {
                SetTextColor(static_cast<HDC>(wParam), Log().textColour);
                // For WM_CTLCOLOR the dialog procedure's return value is the brush itself, not a
                // yes or no.
                return static_cast<BOOL>(Log().brush);
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

int DialogLog::CommandsFrom(int id, WORD code) const {
    int n = 0;
    for (const Command& c : commands) n += (c.id == id && c.code == code) ? 1 : 0;
    return n;
}

int DialogLog::ColourRequestsFrom(HWND control) const {
    int n = 0;
    for (const ColourRequest& r : colours) n += r.control == control ? 1 : 0;
    return n;
}

DialogLog& Log() {
    static DialogLog log;
    return log;
}

void RunDialog(bool look3d, std::vector<std::function<void(HWND dialog)>> steps) {
    user_testing::ResetHeadless();
    // Also clears the brush and ink a previous test set, so they must be set again within a step.
    Log() = DialogLog{};
    if (look3d) {
        Ctl3dRegister(Instance());
        Ctl3dAutoSubclass(Instance());
    } else {
        Ctl3dUnregister(Instance());
    }
    for (auto& step : steps) {
        // The dialog does not exist yet, so each step looks it up when it runs.
        user_testing::RunWhenIdle([step] { step(user_testing::ActiveDialog()); });
    }
    // Queued last, because it ends the modal loop that runs the steps; without it DialogBox would
    // not return.
    user_testing::RunWhenIdle([] { EndDialog(user_testing::ActiveDialog(), 0); });
    const int windowsBefore = LiveWindowCount();
    const int dcsBefore = GdiLiveCount(GdiKind::DC);
    EXPECT_EQ(0, DialogBox(Instance(), kDialogId, 0, FixtureProc)) << "the dialog's result";
    EXPECT_EQ(windowsBefore, LiveWindowCount()) << "windows left after the dialog";
    EXPECT_EQ(dcsBefore, GdiLiveCount(GdiKind::DC)) << "device contexts left after the dialog";
    Ctl3dUnregister(Instance());
}

std::string Hex(COLORREF colour) {
    char text[16];
    // Blue is the high colour byte: RGB(0, 0, 0xFF) prints as 0x00FF0000.
    std::snprintf(text, sizeof text, "0x%08X", colour);
    return text;
}

COLORREF PixelOf(HWND control, int x, int y) {
    const uint32_t p = user_testing::PresentedPixel(control, x, y);
    // All bits set means no pixel could be read, so it must not be converted as a colour.
    return p == 0xFFFFFFFF ? CLR_INVALID : ColorRefFromPixel(p);
}

}  // namespace control_test
