// The auto checkbox: every way of clicking it flips its own mark before it reports the
// click; a press released outside does nothing; the program's marks send nothing; the
// box shows the mark, and the pressed look while the mouse is held on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/user/testing.h"
#include "tests/platform/controls/control_dialog.h"

namespace {

using namespace control_test;
using namespace user_testing;

// The box is 13 pixels square, centred in the 16-pixel-high control; its inside starts
// two pixels in (one with the flat look), the mark three.
int BoxTop(HWND check) {
    RECT r;
    GetClientRect(check, &r);
    return (r.bottom - 13) / 2;
}
COLORREF MarkPixel(HWND check) {
    return PixelOf(check, 3 + 2, BoxTop(check) + 3 + 5);
}
COLORREF BoxInsidePixel(HWND check) {
    return PixelOf(check, 2, BoxTop(check) + 2);
}

struct ClickWay {
    const char* name;
    std::function<void(HWND dialog)> click;
};

TEST(Checkbox, EveryWayOfClickingFlipsTheMarkBeforeReporting) {
    const ClickWay ways[] = {
        {"mouse", [](HWND d) { ClickControl(d, ID_CHECK); }},
        {"space", [](HWND) { PressKey(VK_SPACE); }},
        {"Alt+access key", [](HWND) { PressKey('A', false, false, true); }},
        // The focus stands on a checkbox, which takes no characters: the plain letter is
        // the access key too.
        {"plain access key", [](HWND) { TypeText("a"); }},
    };
    for (const ClickWay& way : ways) {
        UINT finalMark = 99;
        RunDialog(true, {
                            [&](HWND d) {
                                SetFocus(GetDlgItem(d, ID_CHECK));
                                way.click(d);
                            },
                            [&](HWND d) { way.click(d); },
                            [&](HWND d) { finalMark = IsDlgButtonChecked(d, ID_CHECK); },
                        });
        std::vector<UINT> marks;
        for (const Command& c : Log().commands) {
            if (c.id == ID_CHECK) {
                EXPECT_EQ(BN_CLICKED, c.code) << way.name;
                marks.push_back(c.checkAtCommand);
            }
        }
        EXPECT_EQ((std::vector<UINT>{1, 0}), marks)
            << way.name << ": the mark as each of the two clicks was reported";
        EXPECT_EQ(0u, finalMark) << way.name;
    }
}

TEST(Checkbox, PressReleasedOutsideIsNoClickAndShowsPressedOnlyWhileInside) {
    COLORREF heldInside = 0, draggedOut = 0;
    RunDialog(true, {
                        [](HWND d) { MouseDownAt(GetDlgItem(d, ID_CHECK), 4, 8); },
                        [&](HWND d) {
                            heldInside = BoxInsidePixel(GetDlgItem(d, ID_CHECK));
                            MouseMoveTo(GetDlgItem(d, ID_CHECK), -30, 8);
                        },
                        [&](HWND d) {
                            draggedOut = BoxInsidePixel(GetDlgItem(d, ID_CHECK));
                            MouseUpAt(GetDlgItem(d, ID_CHECK), -30, 8);
                        },
                        [](HWND d) {
                            EXPECT_EQ(0u, IsDlgButtonChecked(d, ID_CHECK));
                            EXPECT_EQ(0, Log().CommandsFrom(ID_CHECK, BN_CLICKED));
                        },
                    });
    EXPECT_EQ(Hex(RGB(0xC0, 0xC0, 0xC0)), Hex(heldInside)) << "the box while held";
    EXPECT_EQ(Hex(RGB(0xFF, 0xFF, 0xFF)), Hex(draggedOut)) << "the box after leaving it";
}

TEST(Checkbox, ProgramMarksSendNothingAndShowInBothLooks) {
    struct Case {
        UINT set;
        UINT expectMark;
        COLORREF expectPixel;
    };
    const Case cases[] = {
        {1, 1, RGB(0, 0, 0)},
        {0, 0, RGB(0xFF, 0xFF, 0xFF)},
        {7, 1, RGB(0, 0, 0)},  // any non-zero mark checks a two-state box
    };
    for (const bool look3d : {true, false}) {
        for (const Case& c : cases) {
            UINT mark = 99;
            COLORREF pixel = 0;
            RunDialog(look3d, {
                                  [&](HWND d) { CheckDlgButton(d, ID_CHECK, c.set); },
                                  [&](HWND d) {
                                      const HWND check = GetDlgItem(d, ID_CHECK);
                                      mark =
                                          static_cast<UINT>(SendMessage(check, BM_GETCHECK, 0, 0));
                                      pixel = MarkPixel(check);
                                  },
                              });
            const std::string row =
                std::string(look3d ? "3-D" : "flat") + ", set " + std::to_string(c.set);
            EXPECT_EQ(c.expectMark, mark) << row;
            EXPECT_EQ(Hex(c.expectPixel), Hex(pixel)) << row << ": the middle of the mark";
            EXPECT_EQ(0, Log().CommandsFrom(ID_CHECK, BN_CLICKED)) << row;
        }
    }
}

}  // namespace
