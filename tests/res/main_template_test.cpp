// Template 1001, the main panel: the window and its 42 controls in template order.
#include <gtest/gtest.h>

#include "tests/res/template_check.h"

namespace {

constexpr DWORD BLACKFRAME = SS_BLACKFRAME;

// The checkboxes sit on a grid in reading order; three of them are one unit off it.
struct GridException {
    // Zero-based place among the checkboxes, so the control it stands for has id 100 + index.
    int index;
    // Both values replace the grid's, so an entry repeats the regular one where only the other is
    // off.
    int y, cx;
};
// Checkbox 103 sits at y 11 instead of 10 and keeps width 55; 109 keeps y 40 but is 56 wide; 126
// keeps y 100 but is 54 wide.
constexpr GridException GRID_EXCEPTIONS[] = {{3, 11, 55}, {9, 40, 56}, {26, 100, 54}};

// Rows are matched to the template by position, so the order of the pushes is part of what is
// tested: one frame, 36 checkboxes, a rule and four bottom controls make the 42.
std::vector<ExpectedControl> MainControls() {
    std::vector<ExpectedControl> rows;
    rows.push_back({-1, "STATIC", 5, 5, 244, 142, "", BLACKFRAME, true, false, true});
    for (int i = 0; i < 36; ++i) {
        // Checkbox 100 starts the group and is a tab stop; 135 is the other tab stop.
        ExpectedControl box{100 + i,
                            "BUTTON",
                            10 + 60 * (i % 4),
                            10 + 15 * (i / 4),
                            55,
                            10,
                            std::to_string(i + 1),
                            BS_AUTOCHECKBOX,
                            i == 0,
                            i == 0 || i == 35,
                            true};
        // Applied before the box is stored, since push_back copies it. Index 9, for example, gets
        // y = 10 + 15 * (9 / 4) = 40 from the grid, and then its width goes from 55 to 56.
        for (const GridException& ex : GRID_EXCEPTIONS)
            if (ex.index == i) {
                box.y = ex.y;
                box.cx = ex.cx;
            }
        rows.push_back(box);
    }
    rows.push_back({-1, "STATIC", 0, 154, 255, 1, "", BLACKFRAME, true, false, true});
    // Expected hidden: with visible false, StyleOf leaves WS_VISIBLE out, and the check fails if
    // the template shows it.
    rows.push_back({140, "STATIC", 5, 160, 109, 25, "", SS_WHITEFRAME, false, false, false});
    rows.push_back({141, "BUTTON", 130, 160, 40, 14, "&About...", BS_PUSHBUTTON, true, true, true});
    rows.push_back({142, "BUTTON", 170, 160, 40, 14, "&Setup", BS_PUSHBUTTON, false, false, true});
    rows.push_back(
        {143, "BUTTON", 210, 160, 40, 14, "&Exit", BS_DEFPUSHBUTTON, false, false, true});
    return rows;
}

TEST(MainTemplate, WindowIsAPopupWithCaptionAndSystemMenuInItsOwnFont) {
    const DialogTemplate* t = FindTemplate(IDD_MAIN);
    ASSERT_NE(t, nullptr) << "template 1001 missing";
    // Compares the whole word, so an extra bit fails as surely as a missing one.
    EXPECT_EQ(t->style, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT)
        << std::hex << "style 0x" << t->style;
    EXPECT_EQ(t->x, 0);
    EXPECT_EQ(t->y, 0);
    EXPECT_EQ(t->cx, 255);
    EXPECT_EQ(t->cy, 190);
    // EXPECT_STREQ tells a null pointer from an empty string, so the caption has to be present and
    // empty.
    EXPECT_STREQ(t->caption, "") << "the panel sets its caption itself";
    EXPECT_EQ(t->className, nullptr) << "a window of the standard dialog class";
    EXPECT_STREQ(t->fontName, "MS Sans Serif");
    EXPECT_EQ(t->pointSize, 8);
}

TEST(MainTemplate, ControlsInTemplateOrder) {
    const DialogTemplate* t = FindTemplate(IDD_MAIN);
    ASSERT_NE(t, nullptr) << "template 1001 missing";
    ExpectControls(*t, MainControls());
}

}  // namespace
