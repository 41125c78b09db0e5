// Template 1000, the About box: the window and its 7 controls.
#include <gtest/gtest.h>

#include "tests/res/template_check.h"

namespace {

// The two notice lines are of our own wording; each must fit one line of 120 x 8 units,
// about 30 characters of the dialog font.
constexpr size_t NOTICE_MAX = 30;

TEST(AboutTemplate, WindowIsAModalFramePopupWithItsCaption) {
    const DialogTemplate* t = FindTemplate(IDD_ABOUT);
    ASSERT_NE(t, nullptr) << "template 1000 missing";
    EXPECT_EQ(t->style,
              WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT)
        << std::hex << "style 0x" << t->style;
    EXPECT_EQ(t->x, 6);
    EXPECT_EQ(t->y, 18);
    EXPECT_EQ(t->cx, 160);
    EXPECT_EQ(t->cy, 75);
    EXPECT_STREQ(t->caption, "About ...");
    EXPECT_EQ(t->className, nullptr);
    EXPECT_STREQ(t->fontName, "MS Sans Serif");
    EXPECT_EQ(t->pointSize, 8);
}

TEST(AboutTemplate, ControlsInTemplateOrder) {
    const DialogTemplate* t = FindTemplate(IDD_ABOUT);
    ASSERT_NE(t, nullptr) << "template 1000 missing";
    ASSERT_EQ(t->items.size(), 7u);
    // The notices are ours to word: take them from the data, and check their size below.
    const std::string notice1 = t->items[4].text, notice2 = t->items[5].text;
    ExpectControls(
        *t, {
                {-1, "STATIC", 7, 8, 18, 20, "400", SS_ICON, true, false, true},
                {-1, "STATIC", 31, 0, 1, 75, "", SS_BLACKFRAME, false, false, true},
                {-1, "STATIC", 40, 8, 120, 8, "Halvern For Windows", SS_LEFT, false, false, true},
                {-1, "STATIC", 40, 18, 120, 8, "Version 1.0", SS_LEFT, false, false, true},
                {-1, "STATIC", 40, 28, 120, 8, notice1, SS_LEFT, false, false, true},
                {-1, "STATIC", 40, 38, 120, 8, notice2, SS_LEFT, false, false, true},
                {1, "BUTTON", 40, 55, 40, 14, "&Ok", BS_DEFPUSHBUTTON, true, true, true},
            });
    for (const std::string& notice : {notice1, notice2}) {
        EXPECT_FALSE(notice.empty()) << "a notice line is empty";
        EXPECT_LE(notice.size(), NOTICE_MAX) << "\"" << notice << "\" is too long for one line";
        EXPECT_EQ(notice.find('\n'), std::string::npos) << "\"" << notice << "\" is one line";
    }
    EXPECT_NE(notice1, notice2) << "two notices, for the program and for its portions";
}

}  // namespace
