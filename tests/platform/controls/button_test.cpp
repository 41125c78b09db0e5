// Push buttons: the click comes on release inside only, Space pushes on the way down and
// clicks on the way up, the pressed look shows while held, and the thick default border
// follows what BM_SETSTYLE says. The state word, of checkboxes too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/testing.h"
#include "tests/platform/controls/control_dialog.h"

namespace {

using namespace control_test;
using namespace user_testing;

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kShadow = RGB(0x80, 0x80, 0x80);

int MiddleRow(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    return r.bottom / 2;
}

// Stands for the first pixel column right of the button.
constexpr int kRightEdge = -1000;

TEST(PushButton, ClicksOnReleaseInsideOnly) {
    struct Case {
        const char* name;
        std::vector<POINT> moves;  // after the press in the middle
        POINT release;
        int clicks;
    };
    const Case cases[] = {
        {"released inside", {}, {20, 10}, 1},
        {"released outside", {{-15, 10}}, {-15, 10}, 0},
        {"left and came back", {{-15, 10}, {70, 40}, {25, 12}}, {25, 12}, 1},
        {"released just past the right edge", {}, {kRightEdge, 10}, 0},
    };
    for (const Case& c : cases) {
        RunDialog(true, {
                            [](HWND d) { MouseDownAt(GetDlgItem(d, ID_PUSH), 20, 10); },
                            [&](HWND d) {
                                for (const POINT& p : c.moves) {
                                    MouseMoveTo(GetDlgItem(d, ID_PUSH), p.x, p.y);
                                }
                                const HWND b = GetDlgItem(d, ID_PUSH);
                                RECT r;
                                GetClientRect(b, &r);
                                MouseUpAt(b, c.release.x == kRightEdge ? r.right : c.release.x,
                                          c.release.y);
                            },
                            [](HWND) {},
                        });
        EXPECT_EQ(c.clicks, Log().CommandsFrom(ID_PUSH, BN_CLICKED)) << c.name;
    }
}

// With the 3-D look the face's edge is a highlight line while up and a shadow line while
// pressed. The focused button wears the default border, so its face starts 2 pixels in.
TEST(PushButton, PressedLookWhileMouseHeldInsideOrSpaceDown) {
    std::vector<std::string> seen;
    auto look = [&](HWND d, const char* when) {
        const HWND b = GetDlgItem(d, ID_PUSH);
        seen.push_back(std::string(when) + ": " + Hex(PixelOf(b, 2, MiddleRow(b))));
    };
    int clicksBeforeSpaceUp = -1;
    RunDialog(true, {
                        [](HWND d) { MouseDownAt(GetDlgItem(d, ID_PUSH), 20, 10); },
                        [&](HWND d) {
                            look(d, "held inside");
                            MouseMoveTo(GetDlgItem(d, ID_PUSH), 20, -40);
                        },
                        [&](HWND d) {
                            look(d, "held outside");
                            MouseUpAt(GetDlgItem(d, ID_PUSH), 20, -40);
                        },
                        [&](HWND) { KeyDown(VK_SPACE); },
                        [&](HWND d) {
                            look(d, "space down");
                            clicksBeforeSpaceUp = Log().CommandsFrom(ID_PUSH, BN_CLICKED);
                            KeyUp(VK_SPACE);
                        },
                        [&](HWND d) { look(d, "space up"); },
                    });
    const std::vector<std::string> expected = {
        "held inside: " + Hex(kShadow), "held outside: " + Hex(kWhite),
        "space down: " + Hex(kShadow), "space up: " + Hex(kWhite)};
    EXPECT_EQ(expected, seen);
    EXPECT_EQ(0, clicksBeforeSpaceUp) << "Space pushes on the way down without a click";
    EXPECT_EQ(1, Log().CommandsFrom(ID_PUSH, BN_CLICKED)) << "one click, on Space's way up";
}

// BM_GETSTATE: 0x0004 pressed, 0x0008 focused, and a checkbox's mark in the low bits.
TEST(ButtonState, WordTellsPressedFocusedAndTheMark) {
    struct Case {
        const char* name;
        int id;
        bool focus, pushed;
        UINT mark;
        LRESULT expected;
    };
    const Case cases[] = {
        {"push, idle", ID_PUSH, false, false, 0, 0x0000},
        {"push, pressed", ID_PUSH, false, true, 0, 0x0004},
        {"push, focused and pressed", ID_PUSH, true, true, 0, 0x000C},
        {"checkbox, checked", ID_CHECK, false, false, 1, 0x0001},
        {"checkbox, focused", ID_CHECK, true, false, 0, 0x0008},
        {"checkbox, focused, pressed and checked", ID_CHECK, true, true, 1, 0x000D},
    };
    for (const Case& c : cases) {
        LRESULT state = -1;
        RunDialog(true, {
                            [&](HWND d) {
                                const HWND b = GetDlgItem(d, c.id);
                                // The OK button holds the focus unless the case asks.
                                SetFocus(c.focus ? b : GetDlgItem(d, IDOK));
                                if (c.id == ID_CHECK) CheckDlgButton(d, ID_CHECK, c.mark);
                                SendMessage(b, BM_SETSTATE, c.pushed ? TRUE : FALSE, 0);
                            },
                            [&](HWND d) { state = SendDlgItemMessage(d, c.id, BM_GETSTATE, 0, 0); },
                        });
        EXPECT_EQ(c.expected, state) << c.name;
    }
}

// The default border is a second black outline: pixel 1 of the edge is black on the
// default button and the face's highlight on the others.
TEST(PushButton, DefaultBorderFollowsTheStyleTheDialogManagerSets) {
    struct Seen {
        COLORREF push, ok;
        LRESULT pushCode, okCode;
    };
    auto look = [](HWND d) {
        const HWND push = GetDlgItem(d, ID_PUSH), ok = GetDlgItem(d, IDOK);
        return Seen{PixelOf(push, 1, MiddleRow(push)), PixelOf(ok, 1, MiddleRow(ok)),
                    SendMessage(push, WM_GETDLGCODE, 0, 0), SendMessage(ok, WM_GETDLGCODE, 0, 0)};
    };
    std::vector<Seen> seen;
    RunDialog(true, {
                        [](HWND d) { SetFocus(GetDlgItem(d, ID_CHECK)); },
                        [&](HWND d) {
                            seen.push_back(look(d));
                            PressKey(VK_TAB);  // to the push button
                        },
                        [&](HWND d) {
                            seen.push_back(look(d));
                            PressKey(VK_TAB);  // to the edit
                        },
                        [&](HWND d) { seen.push_back(look(d)); },
                    });
    ASSERT_EQ(3u, seen.size());
    const char* when[] = {"checkbox focused", "push button focused", "edit focused"};
    const bool pushIsDefault[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        const bool p = pushIsDefault[i];
        EXPECT_EQ(Hex(p ? kBlack : kWhite), Hex(seen[i].push)) << when[i] << ": push button";
        EXPECT_EQ(Hex(p ? kWhite : kBlack), Hex(seen[i].ok)) << when[i] << ": OK";
        EXPECT_EQ(DLGC_BUTTON | (p ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON), seen[i].pushCode)
            << when[i];
        EXPECT_EQ(DLGC_BUTTON | (p ? DLGC_UNDEFPUSHBUTTON : DLGC_DEFPUSHBUTTON), seen[i].okCode)
            << when[i];
    }
}

}  // namespace

namespace {

// The dotted focus ring stands in a column that nothing else paints over the ground: two
// pixels inside the face of a push button (below and above its outlines), one left of a
// checkbox's text.
TEST(Focus, ShowsAsADottedRingOnlyOnTheFocusedControl) {
    struct Case {
        int id;
        int column;
        int margin;  // rows left out at the top and the bottom
    };
    const Case cases[] = {{ID_PUSH, 5, 4}, {ID_CHECK, 16, 0}};
    for (const Case& c : cases) {
        int dotsFocused = -1, dotsUnfocused = -1;
        auto dots = [&](HWND d) {
            const HWND control = GetDlgItem(d, c.id);
            RECT r;
            GetClientRect(control, &r);
            int n = 0;
            for (int y = c.margin; y < r.bottom - c.margin; ++y) {
                const COLORREF p = PixelOf(control, c.column, y);
                n += p == RGB(0, 0, 0) || p == RGB(0x3F, 0x3F, 0x3F) ? 1 : 0;
            }
            return n;
        };
        RunDialog(true, {
                            [&](HWND d) { SetFocus(GetDlgItem(d, c.id)); },
                            [&](HWND d) {
                                dotsFocused = dots(d);
                                SetFocus(GetDlgItem(d, ID_EDIT));
                            },
                            [&](HWND d) { dotsUnfocused = dots(d); },
                        });
        EXPECT_GT(dotsFocused, 2) << "id " << c.id << ": dots with the focus";
        EXPECT_EQ(0, dotsUnfocused) << "id " << c.id << ": dots without it";
    }
}

}  // namespace
