// The Setup dialog over the panel: its opening state, Set and the selection change, the
// edits' limits, the ways of Cancel, and OK storing labels and the address and driving
// the card at the new address only.
#include "ui/setup_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/address.h"
#include "model/output_table.h"
#include "platform/gdi/gdi.h"
#include "platform/user/testing.h"
#include "res/resource_ids.h"
#include "tests/ui/panel_fixture.h"

using namespace user_testing;

namespace {

// Right-aligns the one-based number in four columns: index 0 gives three spaces and 1, index 35
// gives two spaces and 36. The padding is unsigned arithmetic, so the number must not exceed four
// digits.
std::string DefaultLabel(int index) {
    std::string number = std::to_string(index + 1);
    return std::string(4 - number.size(), ' ') + number;
}

std::string Item(HWND dialog, int index) {
    // The buffer starts empty, so a request that writes nothing reads as an empty text.
    char text[ITEM_TEXT_SIZE] = "";
    SendDlgItemMessage(dialog, IDC_OUTPUTS, CB_GETLBTEXT, static_cast<WPARAM>(index),
                       TextParam(text));
    return text;
}

std::string ExpectedItem(int index, const std::string& label) {
    char text[ITEM_TEXT_SIZE];
    std::snprintf(text, sizeof text, "#%02d - %s", index + 1, label.c_str());
    return text;
}

std::string Text(HWND dialog, int id) {
    char text[ITEM_TEXT_SIZE];
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

LRESULT Selection(HWND dialog) {
    return SendDlgItemMessage(dialog, IDC_OUTPUTS, CB_GETCURSEL, 0, 0);
}

// Tests queue their steps with InSetup and then call ThenExit, which runs the panel; no queued
// step runs before that. The base fixture's WhenIdle supplies the panel handle, and the first step
// of each InSetup supplies the dialog handle.
class SetupTest : public PanelTest {
  protected:
    void SetUp() override {
        // The base set-up must come first, since it makes the temporary directory that the setup
        // file is written into.
        PanelTest::SetUp();
        std::vector<std::string> labels;
        for (int i = 0; i < OUTPUT_COUNT; ++i) labels.push_back(DefaultLabel(i));
        std::vector<WORD> states(OUTPUT_COUNT, 0);
        // Output 4 starts switched on, which is the 0x08 expected in the first port byte when OK
        // drives the card.
        states[3] = 1;
        WriteSetupFile(SetupImage(0x304, states, labels));
    }

    // Opens Setup from the panel; the actions then run in the dialog, one per wait.
    void InSetup(std::vector<std::function<void()>> actions) {
        // The click opens a modal dialog, so the steps queued after it run inside that dialog's
        // own loop.
        WhenIdle([this] { ClickControl(panel, IDC_SETUP); });
        bool first = true;
        for (auto& action : actions) {
            // The flag is captured by value, so only the first step keeps true although the
            // variable changes below. That step takes the new dialog's handle and clears the log,
            // which drops the writes made before Setup opened.
            WhenIdle([this, first, action = std::move(action)] {
                if (first) {
                    dialog = ActiveDialog();
                    ports.ClearLog();
                }
                action();
            });
            first = false;
        }
    }
    void ThenExit() {
        // Queued last, so the panel closes after the other steps and RunPanel can return.
        WhenIdle([this] { ClickControl(panel, IDC_EXIT); });
        EXPECT_EQ(RunPanel(), 0);
    }
    // Moves the selection down `steps` items as the user does, with the list focused.
    void SelectDown(int steps) {
        for (int k = 0; k < steps; ++k) PressKey(VK_DOWN);
    }

    HWND dialog = 0;
};

TEST_F(SetupTest, OpensWithEveryOutputInNumberOrderTheFirstSelectedAndTheListFocused) {
    InSetup({[&] {
        ASSERT_NE(dialog, panel);
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_OUTPUTS, CB_GETCOUNT, 0, 0), OUTPUT_COUNT);
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            EXPECT_EQ(Item(dialog, i), ExpectedItem(i, DefaultLabel(i))) << "item " << i;
        }
        // These literals pin the format itself, since the loop above relies on helpers that could
        // share a mistake with the dialog.
        EXPECT_EQ(Item(dialog, 0), "#01 -    1");
        EXPECT_EQ(Item(dialog, 35), "#36 -   36");
        EXPECT_EQ(Selection(dialog), 0);
        EXPECT_EQ(Text(dialog, IDC_LABEL), "   1");
        EXPECT_EQ(Text(dialog, IDC_ADDRESS), "304h");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_OUTPUTS));
        EXPECT_FALSE(IsWindowEnabled(panel)) << "the panel is disabled while Setup runs";
        // Setup has to be closed before the queued Exit click, which is meant for the panel.
        PressKey(VK_ESCAPE);
    }});
    ThenExit();
}

TEST_F(SetupTest, SetPutsTheLabelIntoItsItemWithoutReorderingAndOnlyOkStoresIt) {
    InSetup(
        {[&] {
             SelectDown(1);
             PressKey(VK_TAB);  // to the label edit, its text selected
             TypeText("!! first");
         },
         [&] {
             // The results of the keys are checked in a step of their own, once the loop has come
             // to wait again.
             EXPECT_EQ(Selection(dialog), 1);
             EXPECT_EQ(Text(dialog, IDC_LABEL), "!! first") << "the typing replaced it";
             ClickControl(dialog, IDC_SET);
         },
         [&] {
             for (int i = 0; i < OUTPUT_COUNT; ++i) {
                 EXPECT_EQ(Item(dialog, i), ExpectedItem(i, i == 1 ? "!! first" : DefaultLabel(i)))
                     << "item " << i;
             }
             EXPECT_EQ(Selection(dialog), 1);
             EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_OUTPUTS));
             // The model still holds the old label here; the step after OK finds the new one both
             // in the table and on the panel.
             EXPECT_STREQ(GetOutputLabel(1), "   2") << "Set changes only the list";
             ClickControl(dialog, IDOK);
         },
         [&] {
             EXPECT_EQ(ActiveDialog(), panel);
             EXPECT_STREQ(GetOutputLabel(1), "!! first");
             char text[32];
             GetDlgItemText(panel, IDC_OUTPUT_FIRST + 1, text, sizeof text);
             EXPECT_STREQ(text, "!! first") << "the panel shows the table again";
         }});
    ThenExit();
}

TEST_F(SetupTest, SelectionChangeOverwritesALabelThatWasNotSet) {
    InSetup({[&] {
                 PressKey(VK_TAB);
                 // Typed but never Set, so the text exists only in the edit when the selection
                 // moves on.
                 TypeText("lost");
                 PressKey(VK_TAB, true);  // back to the list
                 SelectDown(1);
             },
             [&] {
                 // The edit was refilled from the newly selected item, and item 0 shows that the
                 // typed text did not reach the list either.
                 EXPECT_EQ(Text(dialog, IDC_LABEL), "   2");
                 EXPECT_EQ(Item(dialog, 0), "#01 -    1");
                 ClickControl(dialog, IDOK);
             },
             [&] { EXPECT_STREQ(GetOutputLabel(0), "   1"); }});
    ThenExit();
}

TEST_F(SetupTest, EnterInTheLabelEditIssuesOkStoringOnlyWhatWasSet) {
    InSetup({[&] {
                 PressKey(VK_TAB);
                 TypeText("kept");
                 // The last argument holds Alt down, so this is Set's keyboard shortcut.
                 PressKey('S', false, false, true);  // Set
             },
             [&] {
                 // Set has put the focus back on the list, so a single Tab reaches the label edit
                 // again.
                 PressKey(VK_TAB);
                 TypeText("typed");
                 PressKey(VK_RETURN);
             },
             [&] {
                 EXPECT_EQ(ActiveDialog(), panel) << "Enter should have ended the dialog";
                 // OK stores the texts of the list, not the edit, so the later typing is dropped.
                 EXPECT_STREQ(GetOutputLabel(0), "kept");
             }});
    ThenExit();
}

TEST_F(SetupTest, EmptyLabelLeavesTheNumberAndSeparatorAndAnEmptyCheckbox) {
    InSetup({[&] {
                 SelectDown(4);
                 PressKey(VK_TAB);
                 // Tabbing into the edit selects its text, so one Backspace empties it.
                 PressKey(VK_BACK);
             },
             [&] {
                 EXPECT_EQ(Text(dialog, IDC_LABEL), "");
                 ClickControl(dialog, IDC_SET);
             },
             [&] {
                 EXPECT_EQ(Item(dialog, 4), "#05 - ");
                 ClickControl(dialog, IDOK);
             },
             [&] {
                 EXPECT_STREQ(GetOutputLabel(4), "");
                 // Starting from a non-empty text makes the check fail if the call leaves the
                 // buffer untouched.
                 char text[32] = "x";
                 GetDlgItemText(panel, IDC_OUTPUT_FIRST + 4, text, sizeof text);
                 EXPECT_STREQ(text, "");
             }});
    ThenExit();
}

TEST_F(SetupTest, EditsRefuseTheThirteenthAndTheFifthCharacter) {
    // Shared by two steps through a reference capture; it stays alive because ThenExit runs them
    // before the test returns. Only the difference counts, so earlier beeps do no harm.
    int beeps = 0;
    InSetup({[&] {
                 beeps = BeepCount();
                 PressKey(VK_TAB);
                 // Thirteen characters: the first twelve are taken and the m is refused.
                 TypeText("abcdefghijklm");
             },
             [&] {
                 EXPECT_EQ(Text(dialog, IDC_LABEL), "abcdefghijkl");
                 EXPECT_EQ(BeepCount(), beeps + 1) << "the refused character beeps";
                 PressKey(VK_TAB);
                 PressKey(VK_TAB);
                 // The selected address is replaced by 31Fh, and the 9, as the fifth character, is
                 // refused.
                 TypeText("31Fh9");
             },
             [&] {
                 EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_ADDRESS));
                 EXPECT_EQ(Text(dialog, IDC_ADDRESS), "31Fh");
                 PressKey(VK_ESCAPE);
             }});
    ThenExit();
}

TEST_F(SetupTest, EveryWayOfCancelAfterSeveralSetsChangesNothing) {
    // In order: the Cancel button, Escape, Alt+F4, a close request and Alt+C.
    const std::function<void(HWND)> ways[] = {
        [](HWND d) { ClickControl(d, IDCANCEL); },         [](HWND) { PressKey(VK_ESCAPE); },
        [](HWND) { PressKey(VK_F4, false, false, true); }, [](HWND d) { RequestClose(d); },
        [](HWND) { PressKey('C', false, false, true); },
    };
    for (size_t row = 0; row < std::size(ways); ++row) {
        // All rows are queued before the panel runs, so the row number must be captured by value;
        // the array may go by reference because it outlives ThenExit.
        InSetup({[&] {
                     // Each pass changes one output and moves down, so outputs 1 to 3 carry the
                     // new text and the selection ends on output 4.
                     for (int k = 0; k < 3; ++k) {
                         PressKey(VK_TAB);
                         TypeText("changed");
                         PressKey('S', false, false, true);
                         SelectDown(1);
                     }
                     SetDlgItemText(dialog, IDC_ADDRESS, "31Fh");
                 },
                 [&, row] {
                     EXPECT_EQ(Item(dialog, 2), "#03 - changed") << "the Sets reached the list";
                     ways[row](dialog);
                 },
                 [&, row] {
                     EXPECT_EQ(ActiveDialog(), panel) << "way " << row;
                     for (int i = 0; i < OUTPUT_COUNT; ++i) {
                         // DefaultLabel returns a std::string, so this compares characters, not
                         // pointers.
                         EXPECT_EQ(GetOutputLabel(i), DefaultLabel(i)) << "way " << row;
                         char text[32];
                         GetDlgItemText(panel, IDC_OUTPUT_FIRST + i, text, sizeof text);
                         EXPECT_EQ(text, DefaultLabel(i)) << "way " << row;
                     }
                     EXPECT_EQ(IoBase, 0x304) << "way " << row;
                     // The first step of this row cleared the log, so anything in it would come
                     // from this visit to Setup.
                     EXPECT_TRUE(ports.Log().empty()) << "way " << row << " drove the card";
                 }});
    }
    ThenExit();
}

TEST_F(SetupTest, OkStoresTheAddressAndDrivesTheCardThereOnly) {
    struct Case {
        const char* typed;
        WORD stored;
    };
    // Decimal 300 is 12Ch, below the first port 300h, so the old address stays; 768 is exactly
    // 300h and is accepted. An empty text also keeps the old address.
    const Case cases[] = {
        {"304h", 0x304},  // no change at all: the same labels and address, driven again
        {"300", 0x304},   // decimal 300 lies outside the range
        {"31Fh", 0x31F}, {"768", 0x300}, {"", 0x304},
    };
    for (const Case& c : cases) {
        InSetup({[&, c] {
                     SetDlgItemText(dialog, IDC_ADDRESS, c.typed);
                     ClickControl(dialog, IDOK);
                 },
                 [&, c] {
                     EXPECT_EQ(ActiveDialog(), panel) << c.typed << ": no message is shown";
                     EXPECT_EQ(IoBase, c.stored) << c.typed;
                     // The whole log since the dialog opened must equal these seven writes, which
                     // also rules out a write at the old address.
                     EXPECT_EQ(Writes(), AllOutputsWrites(c.stored, 0x08, 0, 0, 0, 0)) << c.typed;
                     for (int i = 0; i < OUTPUT_COUNT; ++i) {
                         EXPECT_EQ(GetOutputLabel(i), DefaultLabel(i)) << c.typed;
                     }
                     IoBase = 0x304;  // the next row starts from the file's address again
                 }});
    }
    ThenExit();
}

// A list that lacks an item (one the platform could not add) must not shift a label onto
// another output: each label goes by its item's own number.
TEST_F(SetupTest, OkWithAnItemMissingStoresEachLabelUnderItsOwnNumber) {
    InSetup({[&] {
                 // Removing output 5 moves output 6 up to index 4, so from here on position and
                 // output number differ by one.
                 SendDlgItemMessage(dialog, IDC_OUTPUTS, CB_DELETESTRING, 4, 0);
                 SendDlgItemMessage(dialog, IDC_OUTPUTS, CB_SETCURSEL, 4, 0);
                 // Selecting by message does not notify the dialog as a user's choice does, so the
                 // test fills the edit itself.
                 SetDlgItemText(dialog, IDC_LABEL, "six");
                 ClickControl(dialog, IDC_SET);
             },
             [&] {
                 EXPECT_EQ(Item(dialog, 4), "#06 - six") << "Set keeps the item's own number";
                 ClickControl(dialog, IDOK);
             },
             [&] {
                 for (int i = 0; i < OUTPUT_COUNT; ++i) {
                     // Output 5 has no item any more and keeps its old label; storing by position
                     // would have put the text there.
                     EXPECT_EQ(GetOutputLabel(i), i == 5 ? "six" : DefaultLabel(i))
                         << "output " << i;
                 }
             }});
    ThenExit();
}

TEST_F(SetupTest, EditsAndListAreBlackOnWhiteTheRestBlackOnLightGray) {
    InSetup({[&] {
        const HDC hdc = CreateCompatibleDC(0);
        // The kinds are consecutive numbers: message box, edit and list box come first and are
        // white, while button, dialog, scroll bar and static follow in gray.
        for (WORD kind = CTLCOLOR_MSGBOX; kind <= CTLCOLOR_STATIC; ++kind) {
            const bool white = kind <= CTLCOLOR_LISTBOX;
            // A colour that neither group uses goes in first, so the checks below pass only if the
            // handler sets both colours itself.
            SetBkColor(hdc, RGB(1, 2, 3));
            SetTextColor(hdc, RGB(1, 2, 3));
            // The kind travels in the high word of lParam, and the answer is the background brush.
            EXPECT_EQ(SendMessage(dialog, WM_CTLCOLOR, hdc, MAKELONG(0, kind)),
                      GetStockObject(white ? WHITE_BRUSH : LTGRAY_BRUSH))
                << "kind " << kind;
            EXPECT_EQ(GetTextColor(hdc), RGB(0, 0, 0)) << "kind " << kind;
            EXPECT_EQ(GetBkColor(hdc), white ? RGB(255, 255, 255) : RGB(192, 192, 192))
                << "kind " << kind;
        }
        DeleteDC(hdc);
        PressKey(VK_ESCAPE);
    }});
    ThenExit();
}

}  // namespace
