// The modal run of a dialog: the order of its messages, ending it, nesting dialogs and
// message boxes over each other, the owner taking no input meanwhile, and failed creation.
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/user/user_fixture.h"

namespace {

using namespace user_test;
using user_testing::RunWhenIdle;

// Records the messages a dialog procedure hears, with what the window looked like then.
struct Recorder {
    std::vector<std::string> log;
    std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> extra;
};
Recorder* recorder = nullptr;

BOOL RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto visible = [dialog] { return IsWindowVisible(dialog) ? " visible" : " hidden"; };
    switch (message) {
        case WM_INITDIALOG:
            recorder->log.push_back(std::string("init") + visible());
            break;
        case WM_DESTROY:
            recorder->log.push_back(std::string("destroy") + visible());
            break;
        case WM_COMMAND:
            recorder->log.push_back("command " + std::to_string(wParam));
            break;
        case WM_PAINT:
            recorder->log.push_back("paint");
            break;
        case WM_USER + 7:
            recorder->log.push_back("posted");
            break;
        default:
            break;
    }
    return recorder->extra ? recorder->extra(dialog, message, wParam, lParam) : FALSE;
}

class ModalRunTest : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        recorder = &rec;
        inst.Add(10, kDialogStyle, 10, 10, 120, 60, "Outer",
                 {{kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 40, 40, 14, IDOK, "BUTTON", "OK"},
                  {kChild | WS_TABSTOP, 60, 40, 40, 14, IDCANCEL, "BUTTON", "Cancel"}});
        inst.Add(11, kDialogStyle, 20, 20, 100, 50, "Inner",
                 {{kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 30, 40, 14, IDOK, "BUTTON", "OK"}});
        inst.Add(12, kDialogStyle, 0, 0, 100, 50, "Broken",
                 {{kChild | WS_TABSTOP, 10, 30, 40, 14, IDOK, "BUTTON", "OK"},
                  {kChild, 10, 10, 40, 14, 5, "NO SUCH CLASS", ""}});
        instance = inst.Make();
    }
    void TearDown() override {
        recorder = nullptr;
        UserTest::TearDown();
    }
    TestInstance inst;
    HINSTANCE instance = 0;
    Recorder rec;
};

TEST_F(ModalRunTest, MessagesArriveInTheOrderOfARun) {
    rec.extra = [](HWND dialog, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) PostMessage(dialog, WM_USER + 7, 0, 0);
        if (message == WM_COMMAND) EndDialog(dialog, 42);
        return message == WM_INITDIALOG ? TRUE : FALSE;
    };
    RunWhenIdle([] { user_testing::PressKey(VK_RETURN); });
    int result = DialogBox(instance, 10, 0, RecordingProc);
    rec.log.push_back("returned " + std::to_string(result));

    // Initialised while hidden; a message posted then comes before the first paint; the
    // dialog procedure hears WM_DESTROY, once off the screen, before DialogBox returns.
    std::vector<std::string> expected{"init hidden", "posted",         "paint",
                                      "command 1",   "destroy hidden", "returned 42"};
    EXPECT_EQ(expected, rec.log);
}

TEST_F(ModalRunTest, EndDialogDuringInitDestroysBeforeItIsShown) {
    rec.extra = [](HWND dialog, UINT message, WPARAM, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) EndDialog(dialog, 7);
        return FALSE;
    };
    int presentsBefore = user_testing::Headless().PresentCount();
    EXPECT_EQ(7, DialogBox(instance, 10, 0, RecordingProc));
    std::vector<std::string> expected{"init hidden", "destroy hidden"};
    EXPECT_EQ(expected, rec.log);
    EXPECT_EQ(presentsBefore, user_testing::Headless().PresentCount())
        << "a dialog ended in WM_INITDIALOG must never reach the screen";
}

TEST_F(ModalRunTest, FailedCreationAnswersMinusOneWithoutReachingTheProcedure) {
    EXPECT_EQ(-1, DialogBox(instance, 12, 0, RecordingProc)) << "a control of no class";
    EXPECT_EQ(-1, DialogBox(instance, 999, 0, RecordingProc)) << "no such template";
    EXPECT_TRUE(rec.log.empty()) << "first message heard: " << rec.log.front();
}

// Over an outer dialog an inner one, over that a message box: each owner is disabled
// while what it owns runs, takes no clicks, and is enabled again before that one goes.
TEST_F(ModalRunTest, NestedDialogsDisableTheirOwners) {
    static HINSTANCE inst;
    inst = instance;
    static std::vector<std::string> events;
    events.clear();
    static HWND outer, inner;
    outer = inner = 0;
    rec.extra = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            if (outer == 0) {
                outer = dialog;
            } else {
                inner = dialog;
            }
            return TRUE;
        }
        if (message == WM_DESTROY && dialog == inner) {
            events.push_back(std::string("inner destroyed, outer ") +
                             (IsWindowEnabled(outer) ? "enabled" : "disabled"));
        }
        if (message != WM_COMMAND) return FALSE;
        if (dialog == outer && wParam == IDOK) {
            int r = DialogBox(inst, 11, dialog, RecordingProc);
            events.push_back("inner gave " + std::to_string(r));
            EndDialog(dialog, 3);
        } else if (dialog == inner && wParam == IDOK) {
            int r = MessageBox(GetDlgItem(dialog, IDOK), "Over both", "Box",
                               MB_OK | MB_ICONINFORMATION);
            events.push_back("box gave " + std::to_string(r));
            EndDialog(dialog, 5);
        }
        return TRUE;
    };
    RunWhenIdle([] { user_testing::ClickControl(outer, IDOK); });
    RunWhenIdle([] {
        EXPECT_NE(0, inner);
        EXPECT_FALSE(IsWindowEnabled(outer)) << "the inner dialog's owner must be disabled";
        EXPECT_TRUE(IsWindowEnabled(inner));
        // A click on the disabled outer dialog's button does nothing.
        user_testing::ClickControl(outer, IDCANCEL);
    });
    RunWhenIdle([] { user_testing::ClickControl(inner, IDOK); });
    RunWhenIdle([] {
        HWND box = user_testing::ActiveDialog();
        ASSERT_NE(inner, box);
        EXPECT_EQ(inner, GetWindow(box, GW_OWNER)) << "a control owner means its dialog";
        EXPECT_EQ("Over both", user_testing::MessageBoxText(box));
        char caption[16];
        GetWindowText(box, caption, sizeof caption);
        EXPECT_STREQ("Box", caption);
        EXPECT_FALSE(IsWindowEnabled(inner));
        EXPECT_FALSE(IsWindowEnabled(outer));
        user_testing::PressKey(VK_RETURN);
    });
    EXPECT_EQ(3, DialogBox(instance, 10, 0, RecordingProc));
    std::vector<std::string> expected{"box gave 1", "inner destroyed, outer enabled",
                                      "inner gave 5"};
    EXPECT_EQ(expected, events);
    // The outer dialog heard IDOK once and never the click on its Cancel while disabled.
    int cancels = 0;
    for (const std::string& s : rec.log) cancels += s == "command 2";
    EXPECT_EQ(0, cancels);
}

}  // namespace
