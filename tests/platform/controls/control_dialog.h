// The fixture dialog of the control tests: one control of each kind, run modally on the
// headless display, with a dialog procedure that records what the controls tell it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace control_test {

// Control ids of the fixture dialog.
constexpr int ID_CHECK = 100;
constexpr int ID_PUSH = 101;
constexpr int ID_EDIT = 102;
constexpr int ID_COMBO = 103;
constexpr int ID_UNDER = 104;  // a push button lying under the combo box's dropped list
constexpr int ID_GROUP = 105;
constexpr int ID_TEXT = 106;
constexpr int ID_FRAME = 107;
constexpr int ID_ICON = 108;
constexpr int ID_WHITE = 109;
constexpr UINT ICON_ID = 400;
constexpr int ICON_PALETTE_INDEX = 12;  // every pixel of the test icon

struct Command {
    int id;
    WORD code;
    UINT checkAtCommand;  // the checkbox's mark as the command arrived
};

struct ColourRequest {
    HWND control;
    WORD kind;
};

// What the dialog procedure saw, and how it answers colour requests.
struct DialogLog {
    std::vector<Command> commands;
    std::vector<ColourRequest> colours;
    // When set, WM_CTLCOLOR answers this brush and sets this text colour; else the
    // dialog manager's defaults apply.
    HBRUSH brush = 0;
    COLORREF textColour = RGB(0, 0, 0);

    int CommandsFrom(int id, WORD code) const;
    int ColourRequestsFrom(HWND control) const;
};
DialogLog& Log();

// Runs the fixture dialog with the 3-D look on or off. `steps` run one after the other,
// each when the dialog is idle again after the input the one before queued; the dialog
// ends after the last.
void RunDialog(bool look3d, std::vector<std::function<void(HWND dialog)>> steps);

// A colour as 0x00BBGGRR text, for assertion messages.
std::string Hex(COLORREF colour);

// A pixel of a control as last presented (client coordinates), as a COLORREF;
// CLR_INVALID outside the dialog's surface.
COLORREF PixelOf(HWND control, int x, int y);

}  // namespace control_test
