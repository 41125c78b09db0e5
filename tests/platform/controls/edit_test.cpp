// The single-line edit: its limit on typing and pasting, the editing keys, the mouse
// press that places the caret, sideways scrolling, change notifications, and the caret
// and selection as they show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/testing.h"
#include "tests/platform/controls/control_dialog.h"

namespace {

using namespace control_test;
using namespace user_testing;

// Drives the dialog's edit control with simulated keys, typing, pastes and mouse presses, then
// compares its text, selection, notifications and pixels with what is expected. Each test hands
// RunDialog a list of steps: one prepares the control and queues input, and a later one reads the
// result, because the queued input is handled between the steps. Text, selection and pixels are
// copied into locals captured by reference, since they must be read while the dialog is up. Change
// notifications are counted from Log() after the run.
std::string EditText(HWND d) {
    char text[128];
    GetDlgItemText(d, ID_EDIT, text, sizeof text);
    return text;
}

// EM_GETSEL returns the start in the low word and the end in the high word; two equal numbers mean
// a bare caret.
std::pair<int, int> Selection(HWND d) {
    const LRESULT s = SendDlgItemMessage(d, ID_EDIT, EM_GETSEL, 0, 0);
    return {LOWORD(s), HIWORD(s)};
}

// Puts `text` in the edit with the focus and the selection from `start` to `end`.
void Prepare(HWND d, const char* text, int start, int end, int limit = 0) {
    const HWND edit = GetDlgItem(d, ID_EDIT);
    // A limit of 0 leaves the control's own limit as it is.
    if (limit != 0) SendMessage(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    // The text goes in before the range is set, because the positions count characters of the new
    // text.
    SetWindowText(edit, text);
    SetFocus(edit);
    // Selecting comes last, so nothing done on taking the focus can replace the range. Both ends
    // travel as 16-bit halves of lParam, so an end of -1 arrives as 0xFFFF and selects up to the
    // end of the text.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(start, end));
}

// One key press with its modifiers. Both default to off, so {VK_LEFT} is the plain key and
// {VK_HOME, true} is Shift+Home.
struct Key {
    UINT vk;
    bool shift = false;
    bool ctrl = false;
};

// The room left is the limit less what stays after the selection is taken out. With "ab" and a
// limit of 12, ten of the sixteen pasted characters fit and the rest are dropped without a beep.
// With "abcd", a limit of 4 and "bc" selected, typing X leaves three characters, so it is
// accepted. Only typed characters that find no room beep, once for each.
TEST(Edit, LimitRefusesTypingWithABeepAndCutsPastesToFit) {
    struct Case {
        const char* name;
        int limit;
        const char* initial;
        int start, end;
        const char* typed;      // typed after the keys
        const char* clipboard;  // pasted with the key below when set
        Key pasteKey;
        const char* expected;
        int beeps;
    };
    // Ctrl+V and Shift+Insert must both paste, so the cases use one or the other.
    const Key ctrlV{'V', false, true}, shiftInsert{VK_INSERT, true};
    const Case cases[] = {
        {"13th typed character", 12, "", 0, 0, "abcdefghijklm", nullptr, {}, "abcdefghijkl", 1},
        {"typing over a selection at the limit", 4, "abcd", 1, 3, "X", nullptr, {}, "aXd", 0},
        {"typing at the limit", 4, "abcd", 4, 4, "XY", nullptr, {}, "abcd", 2},
        {"paste cut to fit", 12, "ab", 2, 2, "", "0123456789ABCDEF", ctrlV, "ab0123456789", 0},
        {"paste over the selection", 6, "abcdef", 0, 6, "", "xyz", shiftInsert, "xyz", 0},
        {"paste of the first line, controls dropped", 30, "<>", 1, 1, "",
         "a\tb\x01"
         "c\r\nnext",
         ctrlV, "<abc>", 0},
        {"paste into a full field", 3, "abc", 1, 1, "", "zz", ctrlV, "abc", 0},
    };
    for (const Case& c : cases) {
        std::string text;
        // Starts at a count that cannot occur, so a run whose second step never came would not
        // pass for one without beeps.
        int beeps = -1;
        RunDialog(true, {
                            [&](HWND d) {
                                Prepare(d, c.initial, c.start, c.end, c.limit);
                                if (c.clipboard != nullptr) {
                                    // The clipboard has to be filled before the paste key is
                                    // queued.
                                    Headless().SetClipboardText(c.clipboard);
                                    PressKey(c.pasteKey.vk, c.pasteKey.shift, c.pasteKey.ctrl);
                                }
                                TypeText(c.typed);
                            },
                            [&](HWND d) {
                                text = EditText(d);
                                beeps = BeepCount();
                            },
                        });
        EXPECT_EQ(c.expected, text) << c.name;
        EXPECT_EQ(c.beeps, beeps) << c.name;
    }
}

// Stores ten characters under a limit of 4 and expects all ten back, which pins the limit to
// typing and pasting.
TEST(Edit, ProgramTextIsNotHeldToTheLimit) {
    std::string text;
    RunDialog(true, {
                        [](HWND d) {
                            SendDlgItemMessage(d, ID_EDIT, EM_LIMITTEXT, 4, 0);
                            SetDlgItemText(d, ID_EDIT, "0123456789");
                        },
                        [&](HWND d) { text = EditText(d); },
                    });
    EXPECT_EQ("0123456789", text);
    EXPECT_EQ(0, Log().CommandsFrom(ID_EDIT, EN_CHANGE)) << "the program's text is no user edit";
}

// Each case starts from "hello" with the given range, presses its keys in order, then types. In
// the first, two Lefts take the caret from 5 to 3 and Backspace removes the second "l", leaving
// "helo" with the caret at 2. Text and selection are both checked, as a key can get one right and
// the other wrong.
TEST(Edit, KeysMoveTheCaretExtendTheSelectionAndDelete) {
    struct Case {
        const char* name;
        int start, end;  // on "hello"
        std::vector<Key> keys;
        const char* typed;
        const char* expected;
        std::pair<int, int> selection;
    };
    const Case cases[] = {
        {"Left twice, Backspace", 5, 5, {{VK_LEFT}, {VK_LEFT}, {VK_BACK}}, "", "helo", {2, 2}},
        {"Home, Delete", 5, 5, {{VK_HOME}, {VK_DELETE}}, "", "ello", {0, 0}},
        {"Shift+Home, typing replaces", 5, 5, {{VK_HOME, true}}, "X", "X", {1, 1}},
        {"Shift+Left twice, Delete",
         5,
         5,
         {{VK_LEFT, true}, {VK_LEFT, true}, {VK_DELETE}},
         "",
         "hel",
         {3, 3}},
        {"Shift+Right twice from the start",
         0,
         0,
         {{VK_RIGHT, true}, {VK_RIGHT, true}},
         "",
         "hello",
         {0, 2}},
        {"Shift+End", 1, 1, {{VK_END, true}}, "", "hello", {1, 5}},
        {"Left ends a selection at its start", 1, 4, {{VK_LEFT}}, "", "hello", {1, 1}},
        {"Right ends a selection at its end", 1, 4, {{VK_RIGHT}}, "", "hello", {4, 4}},
        {"Backspace takes the selection", 1, 4, {{VK_BACK}}, "", "ho", {1, 1}},
        {"Right at the end, Backspace at the start",
         5,
         5,
         {{VK_RIGHT}, {VK_HOME}, {VK_BACK}},
         "",
         "hello",
         {0, 0}},
        {"typing in the middle", 2, 2, {}, "XY", "heXYllo", {4, 4}},
    };
    for (const Case& c : cases) {
        std::string text;
        std::pair<int, int> selection;
        RunDialog(true, {
                            [&](HWND d) {
                                Prepare(d, "hello", c.start, c.end);
                                for (const Key& k : c.keys) PressKey(k.vk, k.shift, k.ctrl);
                                TypeText(c.typed);
                            },
                            [&](HWND d) {
                                text = EditText(d);
                                selection = Selection(d);
                            },
                        });
        EXPECT_EQ(c.expected, text) << c.name;
        EXPECT_EQ(c.selection, selection) << c.name << ": (start, end) of the selection";
    }
}

// EN_CHANGE must come once for each key or character that alters the text, and not for one that
// leaves it alone. Prepare sets the text by program in every case, so the zero counts also show
// that this sends nothing.
TEST(Edit, ChangeIsNotifiedForUserEditsOnly) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* typed;
        int changes;
    };
    const Case cases[] = {
        {"two characters typed", {}, "ab", 2},
        {"caret moves", {{VK_HOME}, {VK_RIGHT}, {VK_END, true}, {VK_LEFT}}, "", 0},
        {"Backspace at the start, Delete at the end",
         {{VK_HOME}, {VK_BACK}, {VK_END}, {VK_DELETE}},
         "",
         0},
        {"Backspace in the middle", {{VK_LEFT}, {VK_BACK}}, "", 1},
    };
    for (const Case& c : cases) {
        // One step is enough here, because the result is read from the log and not from the
        // control.
        RunDialog(true, {[&](HWND d) {
                      Prepare(d, "abc", 3, 3);
                      for (const Key& k : c.keys) PressKey(k.vk, k.shift, k.ctrl);
                      TypeText(c.typed);
                  }});
        EXPECT_EQ(c.changes, Log().CommandsFrom(ID_EDIT, EN_CHANGE)) << c.name;
    }
}

TEST(Edit, TabIntoTheEditSelectsTheWholeTextSoTypingReplacesIt) {
    std::string text;
    RunDialog(true, {
                        [](HWND d) {
                            SetDlgItemText(d, ID_EDIT, "old text");
                            // The focus starts on the push button so that Tab carries it into the
                            // edit. If Tab only placed a caret there, the typed "n" would join
                            // "old text" instead of replacing it.
                            SetFocus(GetDlgItem(d, ID_PUSH));
                            PressKey(VK_TAB);
                            TypeText("n");
                        },
                        [&](HWND d) { text = EditText(d); },
                    });
    EXPECT_EQ("n", text);
}

// The text starts 3 pixels in: the 2-pixel sunken border and a pixel of margin.
constexpr int kTextLeft = 3;

TEST(Edit, MousePressPlacesTheCaretInTheScrolledText) {
    std::vector<std::pair<int, int>> seen;
    auto clickAt = [](HWND d, int x) {
        const HWND edit = GetDlgItem(d, ID_EDIT);
        RECT r;
        GetClientRect(edit, &r);
        // A negative x counts back from the right edge, so -4 lands four pixels inside it. The
        // press is at half height, clear of the border.
        ClickAt(edit, x < 0 ? r.right + x : x, r.bottom / 2);
    };
    // Wide letters, and enough of them to overflow the field and make it scroll.
    const std::string longText(40, 'w');
    RunDialog(true, {
                        [&](HWND d) {
                            Prepare(d, "hello", 0, 0);
                            clickAt(d, -4);  // right of the text
                        },
                        [&](HWND d) {
                            seen.push_back(Selection(d));
                            clickAt(d, kTextLeft);
                        },
                        [&](HWND d) {
                            seen.push_back(Selection(d));
                            Prepare(d, "", 0, 0);
                            // Typed instead of set, so that the caret ends up behind the last
                            // character and the view follows it.
                            TypeText(longText.c_str());
                        },
                        // Scrolled to the caret, the left edge shows the end of the text.
                        [&](HWND d) { clickAt(d, kTextLeft); },
                        [&](HWND d) {
                            seen.push_back(Selection(d));
                            PressKey(VK_HOME);
                        },
                        [&](HWND d) { clickAt(d, kTextLeft); },
                        [&](HWND d) { seen.push_back(Selection(d)); },
                    });
    // Stops the test here if a step did not run, before the entries are indexed.
    ASSERT_EQ(4u, seen.size());
    EXPECT_EQ(std::make_pair(5, 5), seen[0]) << "a press right of the text";
    EXPECT_EQ(std::make_pair(0, 0), seen[1]) << "a press at the text's left edge";
    // The exact position depends on how many letters fit in the field, so only a lower bound is
    // tested. Without scrolling the same press would give 0.
    EXPECT_GE(seen[2].first, 20)
        << "a press at the left edge of 40 characters scrolled to their end";
    EXPECT_EQ(seen[2].first, seen[2].second);
    EXPECT_EQ(std::make_pair(0, 0), seen[3]) << "after Home has scrolled back";
}

// Spaces have no ink, so the text area is the ground colour except where the caret or
// the inverted selection stands.
TEST(Edit, CaretAndSelectionShowOnlyWhileFocused) {
    struct Seen {
        COLORREF caretColumn, inside;
    };
    std::vector<Seen> seen;
    // Samples two pixels at half height: the column where a caret at position 0 stands, and one
    // five pixels further right, inside the run of spaces.
    auto look = [&](HWND d) {
        const HWND edit = GetDlgItem(d, ID_EDIT);
        RECT r;
        GetClientRect(edit, &r);
        seen.push_back(
            Seen{PixelOf(edit, kTextLeft, r.bottom / 2), PixelOf(edit, 8, r.bottom / 2)});
    };
    RunDialog(true, {
                        [](HWND d) { Prepare(d, "      ", 0, -1); },
                        [&](HWND d) {
                            look(d);
                            // Collapses the selection to a caret at position 0, leaving the second
                            // sample on plain ground. The next step looks once this has been
                            // presented.
                            SendDlgItemMessage(d, ID_EDIT, EM_SETSEL, 0, MAKELONG(0, 0));
                        },
                        [&](HWND d) {
                            look(d);
                            SetFocus(GetDlgItem(d, ID_CHECK));
                        },
                        [&](HWND d) { look(d); },
                    });
    const COLORREF black = RGB(0, 0, 0), white = RGB(0xFF, 0xFF, 0xFF);
    const char* when[] = {"all selected", "caret at the start", "focus elsewhere"};
    // An inverted selection blackens both samples, a caret only its own column, and an edit
    // without the focus neither.
    const Seen expected[] = {{black, black}, {black, white}, {white, white}};
    ASSERT_EQ(3u, seen.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Hex(expected[i].caretColumn), Hex(seen[i].caretColumn))
            << when[i] << ": caret column";
        EXPECT_EQ(Hex(expected[i].inside), Hex(seen[i].inside)) << when[i] << ": inside the text";
    }
}

}  // namespace
