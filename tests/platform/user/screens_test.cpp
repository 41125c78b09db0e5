// The program's three templates on the headless screen, under dialog procedures of the
// test's own that colour them as the program does: pictures for a person to look at,
// and the pixels that show the layout's rules.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ctl3d/ctl3d.h"
#include "res/zavelto_resources.h"
#include "tests/platform/user/user_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace user_test;

// Opens templates 1001, 1002 and 1000 as modal dialogs, saves a picture at each stage and checks
// positions and pixels. DialogBox returns only after EndDialog, so each test queues its checks
// with RunWhenIdle first; the action then runs while the dialog is up and ends it. Where one
// dialog opens over another, the outer action queues the inner one's action before its own
// DialogBox call. GrayProc answers for all these dialogs, and kGray is the background it sets, 192
// being 0xC0.
constexpr uint32_t kGray = 0xC0C0C0;

// Black on light gray everywhere; white under edits and lists, as the Setup dialog has it.
BOOL GrayProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    // TRUE leaves the choice of the first focus to the dialog manager.
    if (message == WM_INITDIALOG) return TRUE;
    // FALSE hands the message to the default dialog handling. Nothing here closes a dialog, so the
    // queued actions must do it.
    if (message != WM_CTLCOLOR) return FALSE;
    auto hdc = static_cast<HDC>(wParam);
    // The low word of lParam carries the window, the high word the kind of control asking for
    // colours.
    WORD kind = HIWORD(lParam);
    bool white = kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX || kind == CTLCOLOR_MSGBOX;
    SetTextColor(hdc, RGB(0, 0, 0));
    // The text background must match the brush returned below, or the text would stand on patches
    // of another colour.
    SetBkColor(hdc, white ? RGB(255, 255, 255) : RGB(192, 192, 192));
    return static_cast<BOOL>(GetStockObject(white ? WHITE_BRUSH : LTGRAY_BRUSH));
}

class ScreensTest : public UserTest {
  protected:
    void SetUp() override {
        // Must come first: it resets the display and takes the counts that TearDown compares with.
        UserTest::SetUp();
        std::filesystem::create_directories(ZAVELTO_ARTIFACT_DIR);
        instance = CreateInstance(&ZaveltoResources());
        Ctl3dRegister(instance);
        // Works only after Ctl3dRegister, and marks windows made from here on, so it precedes
        // every DialogBox.
        Ctl3dAutoSubclass(instance);
    }
    void TearDown() override {
        Ctl3dUnregister(instance);
        UserTest::TearDown();
    }
    static std::string Artifact(const char* name) {
        return std::string(ZAVELTO_ARTIFACT_DIR) + "/" + name;
    }
    HINSTANCE instance = 0;
    ScratchDir scratch{"screens"};
};

TEST_F(ScreensTest, MainPanelShowsItsGridOfCheckboxes) {
    user_testing::RunWhenIdle([] {
        HWND panel = user_testing::ActiveDialog();
        SetWindowText(panel, "Halvern for Windows");
        ASSERT_TRUE(user_testing::Headless().SaveScreenPng(Artifact("main_panel.png")));
        // Checkbox 101 stands at x 70 units, checkbox 104 at y 25, box 100 at (10, 10);
        // each position is turned into pixels on its own, truncated.
        RECT first, next, below;
        GetWindowRect(GetDlgItem(panel, 100), &first);
        GetWindowRect(GetDlgItem(panel, 101), &next);
        GetWindowRect(GetDlgItem(panel, 104), &below);
        SIZE base = GetDialogFontBaseUnits();
        // Subtracting before dividing could differ by a pixel: with a base height of 11, the rows
        // below give 34 - 13 = 21, but 15 * 11 / 8 gives 20.
        EXPECT_EQ(70 * base.cx / 4 - 10 * base.cx / 4, next.left - first.left) << "columns";
        EXPECT_EQ(25 * base.cy / 8 - 10 * base.cy / 8, below.top - first.top) << "rows";
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel, 140))) << "the logo's place is hidden";
        // The face between the boxes is light gray.
        EXPECT_EQ(kGray, user_testing::PresentedPixel(panel, 3, 3));
        EndDialog(panel, 0);
    });
    // DialogBox returns the value handed to EndDialog.
    EXPECT_EQ(0, DialogBox(instance, 1001, 0, GrayProc));
}

TEST_F(ScreensTest, SetupDialogOverThePanel) {
    static HINSTANCE inst;
    // Assigned apart from the declaration, since a static's initialiser would run only once. Being
    // static, it can be used in the lambdas without a capture.
    inst = instance;
    user_testing::RunWhenIdle([] {
        HWND panel = user_testing::ActiveDialog();
        SetWindowText(panel, "Halvern for Windows");
        user_testing::RunWhenIdle([] {
            HWND setup = user_testing::ActiveDialog();
            SendDlgItemMessage(setup, 146, CB_ADDSTRING, 0, TextParam("#01 -    1"));
            SendDlgItemMessage(setup, 146, CB_SETCURSEL, 0, 0);
            SetDlgItemText(setup, 144, "   1");
            SetDlgItemText(setup, 145, "304h");
            user_testing::RunWhenIdle([] {
                HWND setup = user_testing::ActiveDialog();
                ASSERT_TRUE(user_testing::Headless().SaveScreenPng(Artifact("setup.png")));
                // Placed from the panel's client area: 10, 23 units to the right and down.
                RECT panelRect, setupRect;
                GetWindowRect(GetWindow(setup, GW_OWNER), &panelRect);
                GetWindowRect(setup, &setupRect);
                POINT origin{0, 0};
                // The client's corner in screen coordinates leaves out the panel's frame and
                // caption, which its window rectangle includes.
                ClientToScreen(GetWindow(setup, GW_OWNER), &origin);
                SIZE base = GetDialogFontBaseUnits();
                EXPECT_EQ(origin.x + 10 * base.cx / 4, setupRect.left);
                EXPECT_EQ(origin.y + 23 * base.cy / 8, setupRect.top);
                // Edits are white inside, the face light gray.
                HWND edit = GetDlgItem(setup, 145);
                RECT r;
                GetClientRect(edit, &r);
                EXPECT_EQ(0xFFFFFFu, user_testing::PresentedPixel(edit, r.right / 2, r.bottom - 3));
                EXPECT_EQ(kGray, user_testing::PresentedPixel(setup, 2, 2));
                EndDialog(setup, 0);
            });
        });
        // Blocks inside this action until the inner one ends the Setup dialog; only then is the
        // panel closed.
        DialogBox(inst, 1002, panel, GrayProc);
        EndDialog(panel, 0);
    });
    DialogBox(instance, 1001, 0, GrayProc);
}

TEST_F(ScreensTest, AboutBoxAndAMessageBox) {
    static HINSTANCE inst;
    inst = instance;
    user_testing::RunWhenIdle([] {
        HWND panel = user_testing::ActiveDialog();
        SetWindowText(panel, "Halvern for Windows");
        user_testing::RunWhenIdle([] {
            HWND about = user_testing::ActiveDialog();
            ASSERT_TRUE(user_testing::Headless().SaveScreenPng(Artifact("about.png")));
            user_testing::RunWhenIdle([] {
                HWND box = user_testing::ActiveDialog();
                ASSERT_TRUE(user_testing::Headless().SaveScreenPng(Artifact("message_box.png")));
                // Centred on the screen.
                RECT r;
                GetWindowRect(box, &r);
                // The sum of the edges is twice the centre, so 640 stands for 320. The 1 allows
                // for an odd size: a box 201 wide from 219 to 420 sums to 639.
                EXPECT_LE(std::abs((r.left + r.right) - 640), 1);
                EXPECT_LE(std::abs((r.top + r.bottom) - 480), 1);
                // Return presses the default button, OK, which lets the MessageBox call below
                // return.
                user_testing::PressKey(VK_RETURN);
            });
            MessageBox(GetFocus(), "Cannot load the setup file\nRestoring default values !",
                       "Halvern for Windows", MB_OK | MB_ICONINFORMATION);
            EndDialog(about, 1);
        });
        DialogBox(inst, 1000, panel, GrayProc);
        EndDialog(panel, 0);
    });
    DialogBox(instance, 1001, 0, GrayProc);
}

}  // namespace
