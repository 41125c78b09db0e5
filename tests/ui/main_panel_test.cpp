// The main panel over the recording fake: its opening with and without a setup file, the
// road of a click, the commands that do nothing, the ways that do not close it, Exit and
// the closing save, and a run without a table.
#include <gtest/gtest.h>

#include <string>

#include "model/address.h"
#include "model/output_table.h"
#include "model/testing.h"
#include "platform/gdi/gdi.h"
#include "platform/system/file_access.h"
#include "platform/user/testing.h"
#include "res/resource_ids.h"
#include "tests/ui/panel_fixture.h"
#include "ui/app_values.h"

using namespace user_testing;

namespace {

// Runs the main panel against a recorded card and a headless screen. Each test first puts a setup
// file in place, or leaves it out, then queues idle steps that click, press keys and check, and
// calls RunPanel, which returns 0 once the panel has ended. Where an action needs its messages
// handled first, its effect is checked in a later step. The steps capture the test's locals by
// reference, which holds because RunPanel runs them before the test returns.
std::string Label(HWND panel, int index) {
    char text[64];
    GetDlgItemText(panel, IDC_OUTPUT_FIRST + index, text, sizeof text);
    return text;
}

// Asks for surface ids 0 to 255 in turn; an id without a surface answers null and is passed over.
int VisibleSurfaces() {
    int visible = 0;
    for (int s = 0; s < 256; ++s) {
        const auto* info = Headless().SurfaceInfo(s);
        if (info != nullptr && info->alive && info->visible) ++visible;
    }
    return visible;
}

// Right-aligned in four places: index 0 gives three spaces and "1", index 35 two spaces and "36".
// The number may have four digits at most, or the unsigned padding length would wrap.
std::string DefaultLabel(int index) {
    std::string number = std::to_string(index + 1);
    return std::string(4 - number.size(), ' ') + number;
}

TEST_F(PanelTest, WithoutSetupFileReportsLoadFailureBeforeThePanelShowsThenTakesDefaults) {
    bool boxSeen = false;
    // Queued first, this step meets the message box, which runs before the panel shows; the step
    // after it meets the panel.
    user_testing::RunWhenIdle([&] {
        const HWND box = ActiveDialog();
        boxSeen = true;
        EXPECT_EQ(MessageBoxText(box), "Cannot load the setup file\nRestoring default values !");
        char caption[64];
        GetWindowText(box, caption, sizeof caption);
        EXPECT_STREQ(caption, AppTitle);
        EXPECT_EQ(VisibleSurfaces(), 1) << "only the box is on screen, not yet the panel";
        EXPECT_TRUE(ports.Log().empty()) << "the card is driven only after the box";
        PressKey(VK_RETURN);
    });
    WhenIdle([&] {
        EXPECT_TRUE(IsWindowVisible(panel));
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            EXPECT_EQ(Label(panel, i), DefaultLabel(i)) << "output " << i;
            EXPECT_EQ(IsDlgButtonChecked(panel, IDC_OUTPUT_FIRST + i), 0u) << "output " << i;
        }
        EXPECT_EQ(Writes(), AllOutputsWrites(0x304, 0, 0, 0, 0, 0));
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
    EXPECT_TRUE(boxSeen);
}

// A file of no bytes counts as loaded, unlike a missing one: the labels are blank instead of
// numbers, while the base is 0x304 in both cases.
TEST_F(PanelTest, EmptySetupFileGivesEmptyLabelsAllOffAndNoMessage) {
    WriteSetupFile({});
    WhenIdle([&] {
        EXPECT_EQ(ActiveDialog(), panel) << "no message box should open";
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            EXPECT_EQ(Label(panel, i), "") << "output " << i;
            EXPECT_EQ(IsDlgButtonChecked(panel, IDC_OUTPUT_FIRST + i), 0u) << "output " << i;
        }
        EXPECT_EQ(Writes(), AllOutputsWrites(0x304, 0, 0, 0, 0, 0));
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
}

TEST_F(PanelTest, SavedSetupFileIsShownAndDrivenOntoTheCardAtItsBase) {
    std::vector<WORD> states(OUTPUT_COUNT, 0);
    std::vector<std::string> labels(OUTPUT_COUNT);
    for (int i : {0, 7, 8, 24, 27, 28, 35}) states[i] = 1;
    // Its low byte is zero, so a check of that byte alone would take output 16 for off.
    states[16] = 0x0100;  // a foreign state word: on
    labels[0] = "Hall";
    labels[17] = "Twelve chars";
    labels[35] = "Garden";
    WriteSetupFile(SetupImage(0x31F, states, labels));
    WhenIdle([&] {
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            EXPECT_EQ(Label(panel, i), labels[i]) << "output " << i;
            EXPECT_EQ(IsDlgButtonChecked(panel, IDC_OUTPUT_FIRST + i), states[i] != 0 ? 1u : 0u)
                << "output " << i;
        }
        EXPECT_EQ(IoBase, 0x31F);
        // One byte for each port, its lowest output in bit 0: outputs 0 and 7 give 0x81, 8 gives
        // 0x01, 16 gives 0x01, 24 and 27 give 0x09, 28 and 35 give 0x81. The fourth port carries
        // only outputs 24 to 27.
        EXPECT_EQ(Writes(), AllOutputsWrites(0x31F, 0x81, 0x01, 0x01, 0x09, 0x81));
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
}

TEST_F(PanelTest, ClickSwitchesOnlyItsOutputAndASecondClickSwitchesItBack) {
    WriteSetupFile({});
    struct Case {
        int index;
        WORD port;
        BYTE bit;
    };
    // The first output, the last one, and the last on the port that carries only four.
    const Case cases[] = {{0, 0x304, 0x01}, {35, 0x30A, 0x80}, {27, 0x309, 0x08}};
    ClearAnswers(0x304);
    size_t row = 0;
    for (row = 0; row < std::size(cases); ++row) {
        const Case c = cases[row];
        // Three steps a case: switch on, check and switch off, check. `c` is copied since the
        // steps run after the loop has ended.
        WhenIdle([&, c] {
            ports.ClearLog();
            ClickControl(panel, IDC_OUTPUT_FIRST + c.index);
        });
        WhenIdle([&, c] {
            EXPECT_EQ(GetOutputState(c.index), 1) << "output " << c.index;
            EXPECT_EQ(IsDlgButtonChecked(panel, IDC_OUTPUT_FIRST + c.index), 1u);
            // The port is read first and then written with one bit changed, so that its other
            // outputs keep their state.
            const std::vector<PortTraffic> on = {{PortOp::Read, c.port, 0},
                                                 {PortOp::Write, c.port, c.bit}};
            EXPECT_EQ(ports.Log(), on) << "output " << c.index;
            for (int j = 0; j < OUTPUT_COUNT; ++j) {
                if (j != c.index) {
                    EXPECT_EQ(GetOutputState(j), 0) << "output " << j;
                }
            }
            // The fake answers a read with the value set here, so it is given the byte just
            // written. The second click must then clear the bit: for output 0, read 0x01 and write
            // 0.
            ports.SetReadValue(c.port, c.bit);
            ports.ClearLog();
            ClickControl(panel, IDC_OUTPUT_FIRST + c.index);
        });
        WhenIdle([&, c] {
            EXPECT_EQ(GetOutputState(c.index), 0) << "output " << c.index;
            EXPECT_EQ(IsDlgButtonChecked(panel, IDC_OUTPUT_FIRST + c.index), 0u);
            const std::vector<PortTraffic> off = {{PortOp::Read, c.port, c.bit},
                                                  {PortOp::Write, c.port, 0}};
            EXPECT_EQ(ports.Log(), off) << "output " << c.index;
            ports.SetReadValue(c.port, 0);
        });
    }
    WhenIdle([&] {
        EXPECT_TRUE(ReadSetupFile().empty()) << "a click must not write the setup file";
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
}

TEST_F(PanelTest, CommandsOutsideTheOutputsAndButtonsDoNothing) {
    WriteSetupFile({});
    // In a dialog, 1 (IDOK) and 2 (IDCANCEL) are the commands that Enter and Escape can send.
    // 0x8000 + 100 carries the first checkbox's id in its low bits, so a handler that masked the
    // id would switch output 0.
    const int ids[] = {0,   1,   2,   99,  136, 137,    138,          139,   140,
                       144, 145, 146, 147, 200, 0x7FFF, 0x8000 + 100, 0xFFFF};
    WhenIdle([&] {
        ports.ClearLog();
        for (int id : ids) {
            // Sent, not posted, so the handler has finished when the checks below run.
            EXPECT_EQ(SendMessage(panel, WM_COMMAND, static_cast<WPARAM>(id), 0), 1)
                << "command " << id << " is answered";
            EXPECT_TRUE(ports.Log().empty()) << "command " << id << " reached the card";
            EXPECT_EQ(ActiveDialog(), panel) << "command " << id << " opened or closed something";
        }
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            EXPECT_EQ(GetOutputState(i), 0) << "output " << i;
        }
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
}

TEST_F(PanelTest, EscapeAltF4AndCloseRequestLeaveThePanelOpen) {
    WriteSetupFile({});
    const std::function<void(HWND)> ways[] = {
        [](HWND) { PressKey(VK_ESCAPE); },
        [](HWND) { PressKey(VK_F4, false, false, true); },
        [](HWND p) { RequestClose(p); },
        [](HWND p) { PostMessage(p, WM_CLOSE, 0, 0); },
    };
    for (size_t row = 0; row < std::size(ways); ++row) {
        WhenIdle([&, row] {
            ports.ClearLog();
            ways[row](panel);
        });
        // Checked a step later, because a posted WM_CLOSE is still waiting in the queue when the
        // step above returns.
        WhenIdle([&, row] {
            EXPECT_EQ(ActiveDialog(), panel) << "way " << row << " closed the panel";
            EXPECT_TRUE(IsWindowVisible(panel)) << "way " << row;
            EXPECT_TRUE(ports.Log().empty()) << "way " << row << " reached the card";
        });
    }
    WhenIdle([&] {
        EXPECT_TRUE(ReadSetupFile().empty()) << "nothing saved before the panel ends";
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
}

TEST_F(PanelTest, ExitByButtonKeyOrEnterSavesTheWholeSetup) {
    const std::function<void(HWND)> ways[] = {
        [](HWND p) { ClickControl(p, IDC_EXIT); }, [](HWND) { PressKey('E', false, false, true); },
        [](HWND) { PressKey(VK_RETURN); },  // the focus is on checkbox 100
    };
    for (size_t row = 0; row < std::size(ways); ++row) {
        // The way before this one saved output 2 as on, so the file is set back first.
        WriteSetupFile(SetupImage(0x300, {0, 1}, {"A", "B"}));
        // Without the table of the last run, this one has to load the file afresh; the handle of
        // the ended panel is dropped with it.
        model_testing::DiscardOutputTable();
        panel = 0;
        WhenIdle([&] { ClickControl(panel, IDC_OUTPUT_FIRST + 2); });
        WhenIdle([&, row] { ways[row](panel); });
        EXPECT_EQ(RunPanel(), 0) << "way " << row;
        EXPECT_EQ(ReadSetupFile(), SetupImage(0x300, {0, 1, 1}, {"A", "B"})) << "way " << row;
    }
}

TEST_F(PanelTest, FailedSaveShowsItsMessageAndThePanelStillEnds) {
    WriteSetupFile({});
    WhenIdle([&] {
        // Armed only now, so that the fault meets the closing save and not the opening.
        file_testing::Faults().failAt[file_testing::STEP_CREATE] = 1;
        ClickControl(panel, IDC_EXIT);
    });
    std::string shown;
    // The failed save opens its box after the Exit click; this step meets that box and must close
    // it, or RunPanel would not return.
    user_testing::RunWhenIdle([&] {
        shown = MessageBoxText(ActiveDialog());
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(RunPanel(), 0);
    EXPECT_EQ(shown, "Cannot save the setup file !");
    EXPECT_TRUE(ReadSetupFile().empty()) << "the old file stays as it was";
}

TEST_F(PanelTest, WithoutATableThePanelClosesItselfTouchingNothing) {
    WriteSetupFile({0x10, 0x03});
    model_testing::FailNextTableCreation();
    bool idled = false;
    // No step clicks Exit here: the panel has to end by itself, before this one gets its turn.
    WhenIdle([&] { idled = true; });
    EXPECT_EQ(RunPanel(), 0);
    EXPECT_FALSE(idled) << "the panel should end before it waits for any input";
    EXPECT_TRUE(ports.Log().empty());
    EXPECT_EQ(IoBase, IO_BASE_DEFAULT) << "the setup file should not have been read";
    EXPECT_EQ(file_testing::Faults().calls[file_testing::STEP_OPEN_READ], 0);
    EXPECT_EQ(file_testing::Faults().calls[file_testing::STEP_CREATE], 0);
    EXPECT_EQ(ReadSetupFile(), (std::vector<BYTE>{0x10, 0x03}));
    EXPECT_EQ(BeepCount(), 0);
    // The queued step has not run and refers to the local `idled`, so it must not live on into
    // another test.
    user_testing::ResetHeadless();
}

TEST_F(PanelTest, EveryColourRequestIsBlackOnLightGray) {
    WriteSetupFile({});
    WhenIdle([&] {
        const HDC hdc = CreateCompatibleDC(0);
        for (WORD kind = CTLCOLOR_MSGBOX; kind <= CTLCOLOR_STATIC; ++kind) {
            // Starts from other colours, since black text is a new DC's default and would pass
            // without being set.
            SetTextColor(hdc, RGB(1, 2, 3));
            SetBkColor(hdc, RGB(4, 5, 6));
            const LRESULT brush = SendMessage(panel, WM_CTLCOLOR, hdc,
                                              MAKELONG(GetDlgItem(panel, IDC_OUTPUT_FIRST), kind));
            EXPECT_EQ(brush, GetStockObject(LTGRAY_BRUSH)) << "kind " << kind;
            EXPECT_EQ(GetTextColor(hdc), RGB(0, 0, 0)) << "kind " << kind;
            EXPECT_EQ(GetBkColor(hdc), RGB(192, 192, 192)) << "kind " << kind;
        }
        DeleteDC(hdc);
        // The panel's background as presented, away from every control and the logo.
        EXPECT_EQ(PresentedPixel(panel, 2, 2), 0xC0C0C0u);
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
}

}  // namespace
