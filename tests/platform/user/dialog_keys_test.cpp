// The dialog manager's keyboard over one fixture dialog: Tab and Shift+Tab over tab stops,
// the arrows within groups, Enter, Escape, the close request and access keys, each row a
// focused control, a key, and the focus, command and default button that should follow.
#include <string>
#include <vector>

#include "tests/platform/user/user_fixture.h"

namespace {

using namespace user_test;

// Unscoped, so the ids convert to int for GetDlgItem and the rows. They stay clear of IDOK and
// IDCANCEL, which share the dialog with them.
enum Id : int {
    kNameLabel = 200,
    kNameEdit = 201,
    kLamp = 202,
    kFan = 203,
    kHidden = 204,
    kPump = 205,
    kHeater = 206,
    kApply = 207,
    kZoneLabel = 210,
    kZoneEdit = 211,
    kOff = 212,
};

// Has no WS_TABSTOP of its own: only the lamp adds it, so Tab enters the checkboxes there and the
// arrows reach the rest.
constexpr DWORD kCheck = kChild | BS_AUTOCHECKBOX;
constexpr DWORD kEdit = kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

// Groups: the name label and edit; the four reachable checkboxes (one hidden, one
// disabled among them); the three push buttons, OK the template's default; the zone
// label and edit; a disabled tab stop last.
const std::vector<DialogItemTemplate> kItems = {
    {kChild | WS_GROUP | SS_LEFT, 5, 5, 40, 8, kNameLabel, "STATIC", "&Name:"},
    {kEdit, 50, 4, 60, 12, kNameEdit, "EDIT", "Kitchen"},
    {kCheck | WS_GROUP | WS_TABSTOP, 5, 20, 50, 10, kLamp, "BUTTON", "&Lamp"},
    {kCheck, 5, 32, 50, 10, kFan, "BUTTON", "Fan"},
    {(kCheck & ~WS_VISIBLE), 5, 44, 50, 10, kHidden, "BUTTON", "&Hidden"},
    {kCheck | WS_DISABLED, 5, 56, 50, 10, kPump, "BUTTON", "&Pump"},
    {kCheck, 5, 68, 50, 10, kHeater, "BUTTON", "&Heater"},
    {kChild | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON, 70, 20, 40, 14, kApply, "BUTTON", "&Apply"},
    {kChild | BS_DEFPUSHBUTTON, 70, 36, 40, 14, IDOK, "BUTTON", "OK"},
    {kChild | BS_PUSHBUTTON, 70, 52, 40, 14, IDCANCEL, "BUTTON", "Cancel"},
    {kChild | WS_GROUP | SS_LEFT, 5, 84, 30, 8, kZoneLabel, "STATIC", "&Zone"},
    {kEdit, 40, 82, 40, 12, kZoneEdit, "EDIT", "North"},
    {kChild | WS_GROUP | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, 85, 82, 25, 14, kOff, "BUTTON",
     "&Off"},
};

// Close asks the window to close instead of pressing a key, and the row's key, shift and alt then
// go unused.
enum class Input { Key, Close };

// One row is one fresh run of the dialog: focus a control, give one input, compare three results.
struct Row {
    const char* what;
    int focus;  // the control focused before the key
    Input input;
    UINT key;
    bool shift, alt;
    int expectFocus;
    // The exact sequence of ids logged by FixtureProc; empty means that nothing may be clicked or
    // commanded.
    std::vector<int> expectCommands;
    int expectDefault;  // the push button wearing the thick border afterwards
};

// Expected focus follows template order: Down from the fan passes the hidden 204 and the disabled
// 205 and lands on the heater, 206. The default border follows the focus onto a push button and
// returns to OK when the focus leaves the buttons. Both H rows end on the heater, because the
// hidden control that shares its letter comes first but is passed over. A label's letter moves the
// focus without logging a command.
const Row kRows[] = {
    {"Tab to the next tab stop", kNameEdit, Input::Key, VK_TAB, false, false, kLamp, {}, IDOK},
    {"Tab skips the group's other boxes",
     kLamp,
     Input::Key,
     VK_TAB,
     false,
     false,
     kApply,
     {},
     kApply},
    {"Tab into an edit", kApply, Input::Key, VK_TAB, false, false, kZoneEdit, {}, IDOK},
    {"Tab wraps past a disabled tab stop",
     kZoneEdit,
     Input::Key,
     VK_TAB,
     false,
     false,
     kNameEdit,
     {},
     IDOK},
    {"Shift+Tab wraps backwards", kNameEdit, Input::Key, VK_TAB, true, false, kZoneEdit, {}, IDOK},
    {"Shift+Tab from the buttons", kApply, Input::Key, VK_TAB, true, false, kLamp, {}, IDOK},
    {"Down within the group", kLamp, Input::Key, VK_DOWN, false, false, kFan, {}, IDOK},
    {"Down skips hidden and disabled", kFan, Input::Key, VK_DOWN, false, false, kHeater, {}, IDOK},
    {"Down wraps to the group's start",
     kHeater,
     Input::Key,
     VK_DOWN,
     false,
     false,
     kLamp,
     {},
     IDOK},
    {"Up wraps to the group's end", kLamp, Input::Key, VK_UP, false, false, kHeater, {}, IDOK},
    {"Right among the buttons", kApply, Input::Key, VK_RIGHT, false, false, IDOK, {}, IDOK},
    {"Left wraps among the buttons",
     kApply,
     Input::Key,
     VK_LEFT,
     false,
     false,
     IDCANCEL,
     {},
     IDCANCEL},
    {"an edit keeps its arrows", kNameEdit, Input::Key, VK_DOWN, false, false, kNameEdit, {}, IDOK},
    {"Enter on a checkbox: the default",
     kLamp,
     Input::Key,
     VK_RETURN,
     false,
     false,
     kLamp,
     {IDOK},
     IDOK},
    {"Enter in an edit: the default",
     kZoneEdit,
     Input::Key,
     VK_RETURN,
     false,
     false,
     kZoneEdit,
     {IDOK},
     IDOK},
    {"Enter on a focused push button",
     kApply,
     Input::Key,
     VK_RETURN,
     false,
     false,
     kApply,
     {kApply},
     kApply},
    {"Enter on Cancel",
     IDCANCEL,
     Input::Key,
     VK_RETURN,
     false,
     false,
     IDCANCEL,
     {IDCANCEL},
     IDCANCEL},
    {"Escape", kNameEdit, Input::Key, VK_ESCAPE, false, false, kNameEdit, {IDCANCEL}, IDOK},
    {"Alt+F4", kLamp, Input::Key, VK_F4, false, true, kLamp, {IDCANCEL}, IDOK},
    {"the close box", kLamp, Input::Close, 0, false, false, kLamp, {IDCANCEL}, IDOK},
    {"Alt+letter clicks a checkbox", kNameEdit, Input::Key, 'L', false, true, kLamp, {kLamp}, IDOK},
    {"Alt+letter clicks a push button",
     kNameEdit,
     Input::Key,
     'A',
     false,
     true,
     kApply,
     {kApply},
     kApply},
    {"a plain letter where chars are not wanted",
     kLamp,
     Input::Key,
     'H',
     false,
     false,
     kHeater,
     {kHeater},
     IDOK},
    {"a plain letter in an edit is typed",
     kNameEdit,
     Input::Key,
     'H',
     false,
     false,
     kNameEdit,
     {},
     IDOK},
    {"a label hands on to the next tab stop",
     kApply,
     Input::Key,
     'N',
     false,
     true,
     kNameEdit,
     {},
     IDOK},
    {"the last label", kLamp, Input::Key, 'Z', false, true, kZoneEdit, {}, IDOK},
    {"a hidden control's key does nothing",
     kLamp,
     Input::Key,
     'H',
     false,
     true,
     kHeater,
     {kHeater},
     IDOK},
    {"a disabled control's key does nothing", kLamp, Input::Key, 'O', false, true, kLamp, {}, IDOK},
};

// Global because FixtureProc is a plain function with no object to reach. It outlives each dialog,
// so whoever starts a run must clear it.
std::vector<int> commands;

// Only clicks and commands count; the edits' focus notifications are not what is tested.
BOOL FixtureProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    // The notification code is in the high word of lParam and the control id in wParam. BN_CLICKED
    // is 0, so commands from Enter and Escape, which carry no notification, pass the same test as
    // real clicks.
    if (message == WM_COMMAND && HIWORD(lParam) == BN_CLICKED)
        commands.push_back(static_cast<int16_t>(wParam));
    // TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager. No command ends the
    // dialog here, so it is still open for inspection after Enter or Escape.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

class DialogKeysTest : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        // Template 20 is the one each DialogBox call below names; it must be added before Make
        // builds the instance.
        inst.Add(20, kDialogStyle, 10, 10, 120, 100, "Keys", kItems);
        instance = inst.Make();
        commands.clear();
    }
    TestInstance inst;
    HINSTANCE instance = 0;
};

// Gives 0 when no window has the focus, which matches no id in the rows.
int FocusedId() {
    HWND f = GetFocus();
    return f != 0 ? GetDlgCtrlID(f) : 0;
}

// Looks at the four push buttons of the template and returns the one with the default style, or 0
// if none has it.
int DefaultButtonId(HWND dialog) {
    int found = 0;
    // The casts give the list a single element type, int, without which it could not be deduced.
    for (int id : {static_cast<int>(kApply), IDOK, IDCANCEL, static_cast<int>(kOff)}) {
        LONG style = GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE);
        // Button types are numbers, not separate flags, so the type bits are masked out and
        // compared whole. Testing the bit alone would also match BS_AUTOCHECKBOX, as 3 contains 1.
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            // More than one default button fails the test here, but the loop goes on and the last
            // one found is returned.
            EXPECT_EQ(0, found) << "two buttons wear the default border: " << found << " and "
                                << id;
            found = id;
        }
    }
    return found;
}

TEST_F(DialogKeysTest, EachKeyMovesTheFocusOrIssuesItsCommand) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // The callbacks below capture nothing, so the row reaches them through a static. It is
        // assigned on its own line because a static's initialiser would run for the first row
        // only.
        static const Row* current;
        current = &row;
        commands.clear();
        // Both callbacks are queued before DialogBox, which does not return until the dialog ends.
        // The first gives the input and the second looks at the outcome once that input has been
        // handled.
        user_testing::RunWhenIdle([] {
            HWND dialog = user_testing::ActiveDialog();
            // With TRUE as the last argument, WM_NEXTDLGCTL takes the handle of the control to
            // focus, rather than a direction.
            SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, current->focus), TRUE);
            // Drops anything logged while the starting focus was being set, so only the input
            // under test counts.
            commands.clear();
            if (current->input == Input::Close) {
                user_testing::RequestClose(dialog);
            } else {
                user_testing::PressKey(current->key, current->shift, false, current->alt);
            }
        });
        user_testing::RunWhenIdle([] {
            HWND dialog = user_testing::ActiveDialog();
            EXPECT_EQ(current->expectFocus, FocusedId()) << "focus after the key";
            EXPECT_EQ(current->expectCommands, commands) << "commands after the key";
            EXPECT_EQ(current->expectDefault, DefaultButtonId(dialog))
                << "button with the default border";
            HWND focus = GetFocus();
            bool isEdit = current->expectFocus == kNameEdit || current->expectFocus == kZoneEdit;
            // Only an edit that gained the focus through the key is checked; one that had it
            // already may have any selection. For Kitchen the selection must run from 0 to 7.
            if (isEdit && current->focus != current->expectFocus) {
                auto sel = SendMessage(focus, EM_GETSEL, 0, 0);
                EXPECT_EQ(0, LOWORD(sel)) << "an edit the focus moved into selects all";
                EXPECT_EQ(GetWindowTextLength(focus), HIWORD(sel))
                    << "an edit the focus moved into selects all";
            }
            // Without this DialogBox would not return. The checks above use EXPECT, not ASSERT, so
            // a failure still reaches it.
            EndDialog(dialog, 0);
        });
        DialogBox(instance, 20, 0, FixtureProc);
    }
}

// The name label comes first in the template but is no tab stop, so the edit after it is expected.
TEST_F(DialogKeysTest, TheFirstTabStopTakesTheFocusAtOpening) {
    user_testing::RunWhenIdle([] {
        EXPECT_EQ(kNameEdit, FocusedId());
        EndDialog(user_testing::ActiveDialog(), 0);
    });
    DialogBox(instance, 20, 0, FixtureProc);
}

// Key down and key up go in separate callbacks, so the state between them can be seen.
TEST_F(DialogKeysTest, SpaceOnACheckboxTogglesOnKeyUp) {
    user_testing::RunWhenIdle([] {
        HWND dialog = user_testing::ActiveDialog();
        SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, kLamp), TRUE);
        user_testing::KeyDown(VK_SPACE);
    });
    user_testing::RunWhenIdle([] {
        HWND dialog = user_testing::ActiveDialog();
        EXPECT_EQ(0u, IsDlgButtonChecked(dialog, kLamp)) << "not yet checked on key down";
        // The click must not be reported early either; the log stays empty until the key is
        // released.
        EXPECT_TRUE(commands.empty());
        user_testing::KeyUp(VK_SPACE);
    });
    user_testing::RunWhenIdle([] {
        HWND dialog = user_testing::ActiveDialog();
        EXPECT_EQ(1u, IsDlgButtonChecked(dialog, kLamp)) << "checked on key up";
        // Exactly one click for the whole press and release.
        EXPECT_EQ(std::vector<int>{kLamp}, commands);
        EndDialog(dialog, 0);
    });
    DialogBox(instance, 20, 0, FixtureProc);
}

}  // namespace
