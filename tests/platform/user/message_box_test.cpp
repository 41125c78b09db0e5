// Message boxes: how each way out answers, the layout round the information icon, the
// beep, and icons drawn through their masks.
#include <string>

#include "tests/platform/user/user_fixture.h"

namespace {

using namespace user_test;

// Adds nothing to the base fixture; it only gives these tests their own suite name.
class MessageBoxTest : public UserTest {};

// Each case opens a box, leaves it one way and compares what MessageBox returns. Escape is tried
// with both button sets: IDOK from a box with OK alone, IDCANCEL once there is a Cancel.
TEST_F(MessageBoxTest, EveryWayOutAnswersOkUnlessThereIsACancel) {
    enum class Way { Enter, Escape, CloseBox, AltF4, ClickOk, ClickCancel };
    struct Case {
        const char* what;
        UINT type;
        Way way;
        int expected;
    };
    const Case cases[] = {
        {"Enter", MB_OK | MB_ICONINFORMATION, Way::Enter, IDOK},
        {"Escape without a Cancel", MB_OK | MB_ICONINFORMATION, Way::Escape, IDOK},
        {"the close box without a Cancel", MB_OK, Way::CloseBox, IDOK},
        {"Alt+F4 without a Cancel", MB_OK, Way::AltF4, IDOK},
        {"a click on OK", MB_OK | MB_ICONINFORMATION, Way::ClickOk, IDOK},
        {"Escape with a Cancel", MB_OKCANCEL, Way::Escape, IDCANCEL},
        {"a click on Cancel", MB_OKCANCEL, Way::ClickCancel, IDCANCEL},
        {"Enter with a Cancel", MB_OKCANCEL, Way::Enter, IDOK},
    };
    for (const Case& c : cases) {
        // Static so that the callback, which captures nothing, can read it; assigned anew for each
        // case, since a static is initialised only once.
        static Way way;
        way = c.way;
        // Queued first because MessageBox blocks until the box is answered, and this callback is
        // what answers it.
        user_testing::RunWhenIdle([] {
            HWND box = user_testing::ActiveDialog();
            switch (way) {
                case Way::Enter:
                    user_testing::PressKey(VK_RETURN);
                    break;
                case Way::Escape:
                    user_testing::PressKey(VK_ESCAPE);
                    break;
                case Way::CloseBox:
                    user_testing::RequestClose(box);
                    break;
                case Way::AltF4:
                    user_testing::PressKey(VK_F4, false, false, true);
                    break;
                case Way::ClickOk:
                    user_testing::ClickControl(box, IDOK);
                    break;
                case Way::ClickCancel:
                    user_testing::ClickControl(box, IDCANCEL);
                    break;
            }
        });
        EXPECT_EQ(c.expected, MessageBox(0, "Text", "Caption", c.type)) << c.what;
    }
}

// The icon at the upper left, the text to its right, OK centred below both; the box
// centred on the screen and wide enough for its longest line.
TEST_F(MessageBoxTest, IconTextAndButtonAreLaidOutFromTheText) {
    user_testing::RunWhenIdle([] {
        HWND box = user_testing::ActiveDialog();
        // GW_CHILD gives the first child, so this relies on the icon coming before the text and
        // the button.
        HWND icon = GetWindow(box, GW_CHILD);
        HWND text = GetDlgItem(box, 0xFFFF);
        HWND ok = GetDlgItem(box, IDOK);
        RECT ri, rt, rb, rbox, client;
        GetWindowRect(icon, &ri);
        GetWindowRect(text, &rt);
        GetWindowRect(ok, &rb);
        GetWindowRect(box, &rbox);
        GetClientRect(box, &client);
        EXPECT_LT(ri.right, rt.left) << "text to the right of the icon";
        EXPECT_GE(rb.top, std::max(ri.bottom, rt.bottom)) << "the button below both";
        // Left plus right is twice the centre, which avoids rounding from a division. A difference
        // of 2 therefore allows the button to be one pixel off.
        EXPECT_LE(std::abs((rb.left + rb.right) - (rbox.left + rbox.right)), 2)
            << "the button centred";
        // On a screen 640 wide the doubled centre is 640. The slack of 1 covers an odd width: a
        // box from 219 to 420 sums to 639.
        EXPECT_LE(std::abs((rbox.left + rbox.right) - 640), 1) << "the box centred across";
        EXPECT_LE(std::abs((rbox.top + rbox.bottom) - 480), 1) << "the box centred down";
        // The longest line fits the text's static without wrapping.
        HDC hdc = CreateCompatibleDC(0);
        SIZE longest;
        // Must stay the same as the second line of the text passed to MessageBox below, or the
        // width check measures the wrong string.
        const char* line = "a second and much longer line of the message";
        GetTextExtentPoint(hdc, line, static_cast<int>(strlen(line)), &longest);
        DeleteDC(hdc);
        // Equal widths are enough.
        EXPECT_GE(rt.right - rt.left, longest.cx);
        // The icon's dot of the "i" is blue, its ring black, its corner transparent.
        EXPECT_EQ(user_testing::PresentedPixel(box, 1, 1), user_testing::PresentedPixel(icon, 0, 0))
            << "the icon's corner shows the box's face";
        // Presented pixels have blue in the low byte, unlike a COLORREF, where 0x0000FF would be
        // red.
        EXPECT_EQ(0x0000FFu, user_testing::PresentedPixel(icon, 15, 7)) << "the dot of the i";
        EXPECT_EQ(0x000000u, user_testing::PresentedPixel(icon, 15, 2)) << "the ring";
        // Answers the box; without it the MessageBox call below would not return.
        user_testing::PressKey(VK_RETURN);
    });
    MessageBox(0, "First line\na second and much longer line of the message", "Caption",
               MB_OK | MB_ICONINFORMATION);
}

TEST_F(MessageBoxTest, BeepAndIcons) {
    // Only the difference is checked, so beeps counted earlier do not matter.
    int before = user_testing::BeepCount();
    MessageBeep(0);
    EXPECT_EQ(before + 1, user_testing::BeepCount());

    HICON info = LoadIcon(0, IDI_ASTERISK);
    EXPECT_NE(0, info);
    EXPECT_EQ(info, LoadIcon(0, IDI_ASTERISK)) << "the same icon answers the same handle";
    EXPECT_EQ(0, LoadIcon(0, 1)) << "no such platform icon";
    EXPECT_NE(0, LoadCursor(0, IDC_ARROW));

    // A 2 x 2 icon: red, transparent / transparent, white, drawn on green.
    static const BYTE indices[] = {9, 0, 0, 15};
    // Row by row, 1 lets the ground show and 0 draws the pixel, so only the upper left and lower
    // right pixels are drawn.
    static const BYTE mask[] = {0, 1, 1, 0};
    // The data is static so that it outlives the instance and icon handles made from it. The
    // icon's id is 77, and 78 below is deliberately absent.
    static const IconResource icons[] = {{77, 2, 2, indices, mask}};
    static ResourceTable table{};
    table.icons = icons;
    HINSTANCE instance = CreateInstance(&table);
    HICON icon = LoadIcon(instance, 77);
    // ASSERT, because the drawing below means nothing without an icon.
    ASSERT_NE(0, icon);
    EXPECT_EQ(0, LoadIcon(instance, 78));
    Surface surface;
    // Two pixels larger than the icon each way, which leaves a border of one pixel when it is
    // drawn at 1, 1.
    surface.Resize(4, 4);
    HDC hdc = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 4, 4});
    RECT all{0, 0, 4, 4};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(hdc, &all, green);
    // The brush was passed straight to FillRect and never selected into the DC, so it can go at
    // once.
    DeleteObject(green);
    EXPECT_TRUE(DrawIcon(hdc, 1, 1, icon));
    // Icon pixel 0, 0 lands on 1, 1 of the surface, and icon pixel 1, 1 on 2, 2.
    EXPECT_EQ(VGA_PALETTE[9], GetPixel(hdc, 1, 1));
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(hdc, 2, 1)) << "masked: the ground shows";
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(hdc, 1, 2)) << "masked: the ground shows";
    EXPECT_EQ(VGA_PALETTE[15], GetPixel(hdc, 2, 2));
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(hdc, 0, 0)) << "outside the icon";
    DeleteDC(hdc);
}

}  // namespace
