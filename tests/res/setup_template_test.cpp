// Template 1002, the Setup dialog: the window and its 11 controls, style words as laid out.
#include <gtest/gtest.h>

#include "tests/res/template_check.h"

namespace {

// Holds each control's style twice, as named bits and as a number, so that a slip in one shows
// against the other.
struct SetupRow {
    ExpectedControl control;
    DWORD styleWord;  // the whole word, as the dialog was laid out
};

// Listed in template order, because both tests below pair rows and controls by index. The combo
// box shows how a word adds up: WS_CHILD and WS_VISIBLE give 0x50000000, WS_TABSTOP 0x10000,
// WS_VSCROLL 0x200000, CBS_SORT 0x100 and CBS_DROPDOWNLIST 3, together 0x50210103. Control 140 is
// hidden, so its word starts with 4 instead of 5.
const std::vector<SetupRow> SETUP_ROWS = {
    {{-1, "BUTTON", 5, 2, 105, 53, "I/O Text", BS_GROUPBOX, true, false, true}, 0x50020007},
    {{146, "COMBOBOX", 14, 18, 88, 74, "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, false, true,
      true},
     0x50210103},
    {{144, "EDIT", 14, 36, 55, 12, "", ES_AUTOHSCROLL | WS_BORDER, false, true, true}, 0x50810080},
    {{147, "BUTTON", 72, 35, 30, 14, "&Set", BS_PUSHBUTTON, false, true, true}, 0x50010000},
    {{-1, "BUTTON", 115, 2, 70, 53, "I/O Address", BS_GROUPBOX, true, false, true}, 0x50020007},
    {{-1, "STATIC", 120, 15, 60, 20, "An ending 'h' means hexa value", SS_LEFT, false, false, true},
     0x50000000},
    {{145, "EDIT", 128, 36, 45, 12, "", ES_AUTOHSCROLL | WS_BORDER, false, true, true}, 0x50810080},
    {{-1, "STATIC", 0, 63, 190, 1, "", SS_BLACKFRAME, true, false, true}, 0x50020007},
    {{140, "STATIC", 2, 68, 101, 27, "", SS_WHITEFRAME, false, false, false}, 0x40000009},
    {{1, "BUTTON", 105, 70, 40, 14, "&Ok", BS_DEFPUSHBUTTON, true, true, true}, 0x50030001},
    {{2, "BUTTON", 145, 70, 40, 14, "&Cancel", BS_PUSHBUTTON, false, false, true}, 0x50000000},
};

TEST(SetupTemplate, WindowStyleWordPlaceAndFont) {
    const DialogTemplate* t = FindTemplate(IDD_SETUP);
    ASSERT_NE(t, nullptr) << "template 1002 missing";
    EXPECT_EQ(t->style, 0x90C800C0u) << std::hex << "style 0x" << t->style;
    // The same word again from named bits, which ties the constants of the platform headers to the
    // literal above.
    EXPECT_EQ(t->style,
              WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    EXPECT_EQ(t->x, 10);
    EXPECT_EQ(t->y, 23);
    EXPECT_EQ(t->cx, 190);
    EXPECT_EQ(t->cy, 95);
    EXPECT_STREQ(t->caption, "Zavelto Setup");
    EXPECT_EQ(t->className, nullptr);
    EXPECT_STREQ(t->fontName, "MS Sans Serif");
    EXPECT_EQ(t->pointSize, 8);
}

TEST(SetupTemplate, ControlsInTemplateOrder) {
    const DialogTemplate* t = FindTemplate(IDD_SETUP);
    ASSERT_NE(t, nullptr) << "template 1002 missing";
    std::vector<ExpectedControl> controls;
    // ExpectControls takes plain control rows, so the style words are left behind here and checked
    // in the next test.
    for (const SetupRow& row : SETUP_ROWS) controls.push_back(row.control);
    ExpectControls(*t, controls);
}

// The style words are the laid-out form; the named bits above must spell the same words.
TEST(SetupTemplate, StyleWordsAsLaidOut) {
    const DialogTemplate* t = FindTemplate(IDD_SETUP);
    ASSERT_NE(t, nullptr) << "template 1002 missing";
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(t->items.size(), SETUP_ROWS.size());
    for (size_t i = 0; i < SETUP_ROWS.size(); ++i) {
        // Template against number here, named bits against number below: if only the second fails,
        // the table row contradicts itself and the template agrees with the number.
        EXPECT_EQ(t->items[i].style, SETUP_ROWS[i].styleWord)
            << std::hex << "control " << std::dec << i + 1 << ": style 0x" << std::hex
            << t->items[i].style << ", expected 0x" << SETUP_ROWS[i].styleWord;
        EXPECT_EQ(StyleOf(SETUP_ROWS[i].control), SETUP_ROWS[i].styleWord)
            << "row " << i + 1 << " of this table disagrees with its own style word";
    }
}

}  // namespace
