// The drop-down list combo box: sorted insertion, the item messages and their answers,
// the selection changes that keys and clicks make (and the program's that notify
// nothing), and the list that drops over the controls below it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/user/testing.h"
#include "tests/platform/controls/control_dialog.h"

namespace {

using namespace control_test;
using namespace user_testing;

// Drives the fixture's combo box with messages, keys and clicks, and compares its answers, its
// height and the selection notices in the log. Messages answer at once, so whole tables of them
// run in one step, while the effects of keys and clicks are read in a later step. The box is
// created with CBS_SORT, so CB_ADDSTRING chooses the place and CB_INSERTSTRING obeys the caller.
// Tests that click rows must call Fill before the list drops, because it records the closed height
// from which ClickRow measures.
LRESULT Combo(HWND d, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(d, ID_COMBO, message, wParam, lParam);
}

// Reads the items back in list order. CB_GETLBTEXT is told no buffer size, so test items must stay
// under 64 characters, counting the terminator.
std::vector<std::string> Items(HWND d) {
    std::vector<std::string> items;
    const auto n = static_cast<int>(Combo(d, CB_GETCOUNT));
    for (int i = 0; i < n; ++i) {
        char text[64] = {};
        Combo(d, CB_GETLBTEXT, static_cast<WPARAM>(i), TextParam(text));
        items.push_back(text);
    }
    return items;
}

// Measures the whole window, which includes the list while it is dropped; that is how the tests
// tell the open height from the closed one.
int HeightOf(HWND d) {
    RECT r;
    GetWindowRect(GetDlgItem(d, ID_COMBO), &r);
    return r.bottom - r.top;
}

// The combo box's height while closed, taken before a test drops the list.
int closedHeight = 0;

// The list must be closed on entry, or the recorded height would include it and every later
// ClickRow would land too low.
void Fill(HWND d, int count, int selection) {
    closedHeight = HeightOf(d);
    Combo(d, CB_RESETCONTENT);
    for (int i = 0; i < count; ++i) {
        char text[16];
        // The leading zero keeps sorted order equal to numeric order, so item n stands at index n.
        // Without it "item 10" would sort before "item 2".
        std::snprintf(text, sizeof text, "item %02d", i);
        Combo(d, CB_ADDSTRING, 0, TextParam(text));
    }
    Combo(d, CB_SETCURSEL, static_cast<WPARAM>(selection));
}

// Takes the row height from the font a fresh device context starts with. ClickRow relies on the
// list's rows being exactly this tall.
int ItemHeight() {
    const HDC hdc = CreateCompatibleDC(0);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    DeleteDC(hdc);
    return tm.tmHeight;
}

// Clicks row `row` of the dropped list (the list starts below the closed field, inside a
// one-pixel outline).
void ClickRow(HWND d, int closedHeight, int row) {
    // Aims at the middle of the row. With a closed height of 24 and rows of 16, row 2 is clicked
    // at 24 + 1 + 32 + 8 = 65. Rows are counted from the top of what is visible, so in a scrolled
    // list row 0 is not item 0.
    ClickAt(GetDlgItem(d, ID_COMBO), 10, closedHeight + 1 + row * ItemHeight() + ItemHeight() / 2);
}

TEST(ComboBox, SortedAddAnswersWhereEachItemWent) {
    struct Add {
        const char* text;
        LRESULT index;
    };
    // Each index is the item's place at the moment it was added, not its final one. "Cherry" goes
    // to 3 because Apple, apple and banana stand before it; "#10" then takes 0 and pushes it to 4.
    const Add adds[] = {{"pear", 0},
                        {"Apple", 0},
                        {"banana", 1},
                        // Equal but for case: after the one already there.
                        {"apple", 1},
                        {"Cherry", 3},
                        {"#10", 0}};
    std::vector<LRESULT> answers;
    std::vector<std::string> items;
    RunDialog(true, {[&](HWND d) {
                  for (const Add& a : adds)
                      answers.push_back(Combo(d, CB_ADDSTRING, 0, TextParam(a.text)));
                  items = Items(d);
              }});
    // Has to stop the test on a mismatch, since the loop below uses the positions of the answers
    // to index the table.
    ASSERT_EQ(std::size(adds), answers.size());
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(adds[i].index, answers[i]) << adds[i].text;
    EXPECT_EQ((std::vector<std::string>{"#10", "Apple", "apple", "banana", "Cherry", "pear"}),
              items);
}

TEST(ComboBox, ItemMessagesAnswerAndKeepTheSelectionOnItsItem) {
    struct Step {
        const char* what;
        UINT message;
        // Signed so that -1 can be written in the table; it means the end for an insertion, a
        // search from the start for CB_FINDSTRING and no selection for CB_SETCURSEL.
        int wParam;
        const char* text;
        // CB_ERR is not proof of a refusal: CB_SETCURSEL with -1 answers it although it does clear
        // the selection. That is why a CB_GETCURSEL step follows.
        LRESULT answer;
    };
    // The steps share one list, so each answer depends on those before it and a new row can shift
    // the rest. After both insertions the list is z a b c y with b at 2; deleting z moves b to 1,
    // and deleting b leaves a c y with nothing selected.
    const Step steps[] = {
        {"nothing selected yet", CB_GETCURSEL, 0, nullptr, CB_ERR},
        {"add b", CB_ADDSTRING, 0, "b", 0},
        {"add a before it", CB_ADDSTRING, 0, "a", 0},
        {"add c", CB_ADDSTRING, 0, "c", 2},
        {"count", CB_GETCOUNT, 0, nullptr, 3},
        {"length of b", CB_GETLBTEXTLEN, 1, nullptr, 1},
        {"length past the end", CB_GETLBTEXTLEN, 3, nullptr, CB_ERR},
        {"select b", CB_SETCURSEL, 1, nullptr, 1},
        {"select past the end", CB_SETCURSEL, 7, nullptr, CB_ERR},
        {"b stays selected", CB_GETCURSEL, 0, nullptr, 1},
        {"insert z first, unsorted", CB_INSERTSTRING, 0, "z", 0},
        {"the selection follows b", CB_GETCURSEL, 0, nullptr, 2},
        {"insert y at the end", CB_INSERTSTRING, -1, "y", 4},
        {"insert past the end", CB_INSERTSTRING, 9, "x", CB_ERR},
        {"find B from the start", CB_FINDSTRING, -1, "B", 2},
        {"find b after itself wraps round", CB_FINDSTRING, 2, "b", 2},
        {"find what is not there", CB_FINDSTRING, -1, "q", CB_ERR},
        {"delete z: count left", CB_DELETESTRING, 0, nullptr, 4},
        {"the selection follows b again", CB_GETCURSEL, 0, nullptr, 1},
        {"delete the selected b", CB_DELETESTRING, 1, nullptr, 3},
        {"nothing selected", CB_GETCURSEL, 0, nullptr, CB_ERR},
        {"delete past the end", CB_DELETESTRING, 3, nullptr, CB_ERR},
        {"select a", CB_SETCURSEL, 0, nullptr, 0},
        {"clear the selection", CB_SETCURSEL, -1, nullptr, CB_ERR},
        {"cleared", CB_GETCURSEL, 0, nullptr, CB_ERR},
        {"not dropped", CB_GETDROPPEDSTATE, 0, nullptr, FALSE},
        {"drop", CB_SHOWDROPDOWN, TRUE, nullptr, TRUE},
        {"dropped", CB_GETDROPPEDSTATE, 0, nullptr, TRUE},
        {"close", CB_SHOWDROPDOWN, FALSE, nullptr, TRUE},
        {"closed", CB_GETDROPPEDSTATE, 0, nullptr, FALSE},
        {"empty it", CB_RESETCONTENT, 0, nullptr, CB_OKAY},
        {"empty", CB_GETCOUNT, 0, nullptr, 0},
    };
    RunDialog(true, {[&](HWND d) {
                  for (const Step& s : steps) {
                      EXPECT_EQ(s.answer, Combo(d, s.message, static_cast<WPARAM>(s.wParam),
                                                s.text != nullptr ? TextParam(s.text) : 0))
                          << s.what;
                  }
              }});
    // The log outlives the dialog and is emptied at the start of the next run, so it can still be
    // read here.
    EXPECT_EQ(0, Log().CommandsFrom(ID_COMBO, CBN_SELCHANGE))
        << "the program's changes notify nothing";
}

TEST(ComboBox, TextCopiesAndTheWindowTextIsTheSelection) {
    RunDialog(true, {[](HWND d) {
                  Combo(d, CB_ADDSTRING, 0, TextParam("first"));
                  Combo(d, CB_ADDSTRING, 0, TextParam("second"));
                  char text[32] = "untouched";
                  // The answer is the length without the terminator: 6 for "second".
                  EXPECT_EQ(6, Combo(d, CB_GETLBTEXT, 1, TextParam(text)));
                  EXPECT_STREQ("second", text);
                  EXPECT_EQ(CB_ERR, Combo(d, CB_GETLBTEXT, 2, TextParam(text)));
                  // The buffer still holds "second" from the copy above, so the empty string
                  // expected next proves that the call wrote to it.
                  GetWindowText(GetDlgItem(d, ID_COMBO), text, sizeof text);
                  EXPECT_STREQ("", text) << "nothing selected";
                  Combo(d, CB_SETCURSEL, 1);
                  GetWindowText(GetDlgItem(d, ID_COMBO), text, sizeof text);
                  EXPECT_STREQ("second", text);
              }});
}

TEST(ComboBox, RefusesItemsPastItsCapacity) {
    RunDialog(true, {[](HWND d) {
                  LRESULT answer = 0;
                  int added = 0;
                  // Appends at the end until an answer is negative, which covers every error code;
                  // the check after the loop then tells CB_ERRSPACE from CB_ERR.
                  while ((answer = Combo(d, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                                         TextParam("x"))) >= 0) {
                      ++added;
                      // Bounds the loop in case the box accepts items without limit. The assertion
                      // leaves just this step, and the dialog still closes.
                      ASSERT_LT(added, 100000) << "the list never filled";
                  }
                  EXPECT_EQ(CB_ERRSPACE, answer);
                  EXPECT_EQ(added, Combo(d, CB_GETCOUNT)) << "the refused item was not kept";
                  // A full list must refuse the sorted way of adding too, not just the insertion
                  // that filled it.
                  EXPECT_EQ(CB_ERRSPACE, Combo(d, CB_ADDSTRING, 0, TextParam("y")));
              }});
}

TEST(ComboBox, KeysChangeTheSelectionAndNotifyWhileClosed) {
    struct Case {
        int start;
        UINT key;        // pressed, or 0
        const char* ch;  // typed, or ""
        // A typed letter searches from the item after the current one and wraps round: b goes from
        // 0 to banana at 1, from 1 to blueberry at 2, and from 2 back to 1. Paging stops at the
        // ends, so PageDown from 0 lands on 4.
        LRESULT selection;
        // One notice when the selection really moved, none when it stayed: Up at the first item,
        // End at the last and a letter that matches nothing stay silent.
        int notices;
    };
    // apple banana blueberry cherry date
    const Case cases[] = {
        {0, VK_DOWN, "", 1, 1}, {0, VK_UP, "", 0, 0},    {-1, VK_DOWN, "", 0, 1},
        {2, VK_HOME, "", 0, 1}, {0, VK_END, "", 4, 1},   {4, VK_END, "", 4, 0},
        {0, VK_NEXT, "", 4, 1}, {4, VK_PRIOR, "", 0, 1}, {0, 0, "b", 1, 1},
        {1, 0, "b", 2, 1},      {2, 0, "B", 1, 1},       {3, 0, "x", 3, 0},
    };
    for (const Case& c : cases) {
        // Neither an index nor CB_ERR, so a run whose last step did not happen cannot pass by
        // accident.
        LRESULT selection = -2;
        BOOL dropped = TRUE;
        RunDialog(
            true,
            {
                [&](HWND d) {
                    for (const char* item : {"cherry", "apple", "date", "blueberry", "banana"}) {
                        Combo(d, CB_ADDSTRING, 0, TextParam(item));
                    }
                    // Comes before the keys and notifies nothing itself, so the notices counted
                    // below come from the key or letter alone.
                    Combo(d, CB_SETCURSEL, static_cast<WPARAM>(c.start));
                    SetFocus(GetDlgItem(d, ID_COMBO));
                    if (c.key != 0) PressKey(c.key);
                    TypeText(c.ch);
                },
                [&](HWND d) {
                    selection = Combo(d, CB_GETCURSEL);
                    dropped = static_cast<BOOL>(Combo(d, CB_GETDROPPEDSTATE));
                },
            });
        const std::string row = "from " + std::to_string(c.start) + " key " +
                                std::to_string(c.key) + " char '" + c.ch + "'";
        EXPECT_EQ(c.selection, selection) << row;
        EXPECT_EQ(c.notices, Log().CommandsFrom(ID_COMBO, CBN_SELCHANGE)) << row;
        EXPECT_FALSE(dropped) << row;
    }
}

TEST(ComboBox, DroppedListClosesOnAChoiceEnterEscapeOrAClickOutside) {
    struct Case {
        const char* name;
        // Each act becomes a step of its own, so the dialog has dealt with one before the next
        // begins.
        std::vector<std::function<void(HWND)>> acts;
        LRESULT selection;  // from item 2
        int notices;
    };
    // Both helpers return closures that run after the helper has returned, so key and row numbers
    // are captured by value. The closed height is read when the click happens, by which time Fill
    // has set it.
    const auto key = [](UINT vk, bool alt = false) {
        return [vk, alt](HWND) { PressKey(vk, false, false, alt); };
    };
    const auto clickField = [](HWND d) { ClickAt(GetDlgItem(d, ID_COMBO), 20, 5); };
    const auto clickRow = [](int row) { return [row](HWND d) { ClickRow(d, closedHeight, row); }; };
    // Enter, F4, Alt+Up and a click on a row keep the highlighted item; Escape, an outside click
    // and a second click on the field bring back item 2. So F4, Down, Down, F4 ends on 4, while
    // F4, End and an outside click drop the move to 9.
    const Case cases[] = {
        {"click the field, click a row", {clickField, clickRow(4)}, 4, 1},
        {"click the field, click the selected row", {clickField, clickRow(2)}, 2, 0},
        {"F4, Down, Escape", {key(VK_F4), key(VK_DOWN), key(VK_ESCAPE)}, 2, 0},
        {"Alt+Down, Down, Enter", {key(VK_DOWN, true), key(VK_DOWN), key(VK_RETURN)}, 3, 1},
        {"F4, Down, Down, F4", {key(VK_F4), key(VK_DOWN), key(VK_DOWN), key(VK_F4)}, 4, 1},
        {"Alt+Down, Up, Alt+Up", {key(VK_DOWN, true), key(VK_UP), key(VK_UP, true)}, 1, 1},
        {"F4, End, a click outside",
         {key(VK_F4), key(VK_END), [](HWND d) { ClickControl(d, ID_CHECK); }},
         2,
         0},
        {"the field clicked twice", {clickField, clickField}, 2, 0},
    };
    for (const Case& c : cases) {
        LRESULT selection = -2;
        BOOL dropped = TRUE;
        int noticesWhileDropped = -1;
        std::vector<std::function<void(HWND)>> steps;
        steps.push_back([](HWND d) {
            Fill(d, 10, 2);
            SetFocus(GetDlgItem(d, ID_COMBO));
        });
        for (size_t i = 0; i < c.acts.size(); ++i) {
            // The index is copied because the loop is over by the time the step runs. The other
            // references stay valid, as RunDialog finishes within this pass of the outer loop.
            steps.push_back([&, i](HWND d) {
                // Counted just before the closing act, when any moves in the open list have been
                // made but nothing has been chosen yet.
                if (i + 1 == c.acts.size())
                    noticesWhileDropped = Log().CommandsFrom(ID_COMBO, CBN_SELCHANGE);
                c.acts[i](d);
            });
        }
        steps.push_back([&](HWND d) {
            selection = Combo(d, CB_GETCURSEL);
            dropped = static_cast<BOOL>(Combo(d, CB_GETDROPPEDSTATE));
        });
        RunDialog(true, steps);
        EXPECT_EQ(c.selection, selection) << c.name;
        EXPECT_EQ(c.notices, Log().CommandsFrom(ID_COMBO, CBN_SELCHANGE)) << c.name;
        EXPECT_EQ(0, noticesWhileDropped) << c.name << ": moves in the open list notify nothing";
        EXPECT_FALSE(dropped) << c.name;
        // With the list closed, Enter would press the default button and Escape would cancel the
        // dialog, so either command would show that the key got past the list.
        EXPECT_EQ(0, Log().CommandsFrom(IDOK, BN_CLICKED))
            << c.name << ": Enter stayed in the list";
        EXPECT_EQ(0, Log().CommandsFrom(IDCANCEL, BN_CLICKED))
            << c.name << ": Escape stayed in the list";
        EXPECT_EQ(0, Log().CommandsFrom(ID_CHECK, BN_CLICKED))
            << c.name << ": the closing click is the list's";
    }
}

TEST(ComboBox, DroppedListGrowsOverTheControlsBelowAndTakesTheirClicks) {
    int closed = 0, open = 0, closedAgain = 0;
    HWND atUnder = 0, combo = 0;
    int templateHeight = 0;
    LRESULT selection = -2;
    RunDialog(
        true,
        {
            [&](HWND d) {
                Fill(d, 10, 0);
                closed = HeightOf(d);
                ClickAt(GetDlgItem(d, ID_COMBO), 20, 5);
            },
            [&](HWND d) {
                open = HeightOf(d);
                combo = GetDlgItem(d, ID_COMBO);
                // Must match the combo box's size in the fixture's template; the two change
                // together.
                RECT size{0, 0, 88, 74};  // the template's, in dialog units
                MapDialogRect(d, &size);
                templateHeight = size.bottom;
                RECT r;
                GetWindowRect(GetDlgItem(d, ID_UNDER), &r);
                // The button's rectangle is in screen coordinates, as WindowFromPoint expects, so
                // its centre needs no conversion.
                atUnder = WindowFromPoint(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                ClickControl(d, ID_UNDER);
            },
            [&](HWND d) {
                closedAgain = HeightOf(d);
                selection = Combo(d, CB_GETCURSEL);
            },
        });
    EXPECT_GT(open, closed) << "the dropped control is taller";
    EXPECT_LE(open, templateHeight) << "and no taller than its template";
    EXPECT_EQ(closed, closedAgain) << "closed again, it is its field's height";
    EXPECT_EQ(combo, atUnder) << "the window found where the button under the list stands";
    EXPECT_EQ(0, Log().CommandsFrom(ID_UNDER, BN_CLICKED)) << "the button under the list";
    // Which item lies over the button depends on the row height, so the test asks just that the
    // selection left item 0.
    EXPECT_GT(selection, 0) << "the click on the list chose the item there";
    EXPECT_EQ(1, Log().CommandsFrom(ID_COMBO, CBN_SELCHANGE));
}

TEST(ComboBox, LongListScrollsToKeepTheHighlightInView) {
    struct Case {
        const char* name;
        int start;
        std::vector<UINT> keys;
        bool clickDownArrow;
        // Seven rows are in view, 0 to 6. After End the top item is 33, so row 6 is 33 + 6 = 39;
        // after two PageDowns the top is 6 and row 6 is 12. Another font or template height would
        // change these numbers.
        int row;
        LRESULT chosen;
    };
    const Case cases[] = {
        {"End, then the last row", 0, {VK_END}, false, 6, 39},
        {"End, Home, then the first row", 0, {VK_END, VK_HOME}, false, 0, 0},
        {"the down arrow scrolls by one", 0, {}, true, 0, 1},
        {"PageDown twice, then the first row", 0, {VK_NEXT, VK_NEXT}, false, 6, 12},
    };
    for (const Case& c : cases) {
        LRESULT chosen = -2;
        RunDialog(true, {
                            [&](HWND d) {
                                Fill(d, 40, c.start);
                                SetFocus(GetDlgItem(d, ID_COMBO));
                                PressKey(VK_F4);
                                for (UINT k : c.keys) PressKey(k);
                            },
                            [&](HWND d) {
                                const HWND combo = GetDlgItem(d, ID_COMBO);
                                RECT r;
                                // Read in a step after the list has opened, so the bottom right
                                // corner is that of the dropped list, where its down arrow is.
                                GetClientRect(combo, &r);
                                if (c.clickDownArrow) ClickAt(combo, r.right - 4, r.bottom - 4);
                            },
                            [&](HWND d) { ClickRow(d, closedHeight, c.row); },
                            [&](HWND d) { chosen = Combo(d, CB_GETCURSEL); },
                        });
        EXPECT_EQ(c.chosen, chosen) << c.name;
    }
}

}  // namespace
