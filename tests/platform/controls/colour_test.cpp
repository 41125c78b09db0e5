// Colours: every control asks its parent with WM_CTLCOLOR and its own kind before each
// paint, fills its ground with the brush answered and writes in the text colour set;
// a hidden control neither asks nor paints nor takes a click.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/user/testing.h"
#include "tests/platform/controls/control_dialog.h"

namespace {

using namespace control_test;
using namespace user_testing;

// Judges the controls by two kinds of evidence: the colour requests that the fixture dialog's
// procedure logs, and the pixels the controls present. A test hands RunDialog a list of steps in
// which one step makes a change and a later one reads the result, so that the repaint falls
// between them. The log is shared by the tests and emptied when a run starts; a test that counts a
// particular repaint also clears the colour requests itself.
struct KindCase {
    int id;
    WORD kind;
};
// The kind does not follow the window class: the group box is a BUTTON yet asks as a static, and
// the closed combo box asks as a list box.
const KindCase kKinds[] = {
    {ID_CHECK, CTLCOLOR_BTN},    {ID_PUSH, CTLCOLOR_BTN},      {IDOK, CTLCOLOR_BTN},
    {ID_EDIT, CTLCOLOR_EDIT},    {ID_COMBO, CTLCOLOR_LISTBOX}, {ID_GROUP, CTLCOLOR_STATIC},
    {ID_TEXT, CTLCOLOR_STATIC},  {ID_FRAME, CTLCOLOR_STATIC},  {ID_ICON, CTLCOLOR_STATIC},
    {ID_WHITE, CTLCOLOR_STATIC},
};

// Counted beside ColourRequestsFrom, which ignores the kind: when both give the same number, the
// control sent no request of another kind.
int RequestsOfKind(HWND control, WORD kind) {
    int n = 0;
    for (const ColourRequest& r : Log().colours)
        n += (r.control == control && r.kind == kind) ? 1 : 0;
    return n;
}

TEST(ControlColours, EachControlAsksWithItsKindBeforeEachPaint) {
    RunDialog(true, {
                        [](HWND d) {
                            for (const KindCase& k : kKinds) {
                                const HWND c = GetDlgItem(d, k.id);
                                // By the first step the dialog has painted once, so exactly one
                                // request is due; two would mean a control painted twice on
                                // opening.
                                EXPECT_EQ(1, Log().ColourRequestsFrom(c))
                                    << "id " << k.id << ": first paint";
                                EXPECT_EQ(1, RequestsOfKind(c, k.kind))
                                    << "id " << k.id << ": of kind " << k.kind;
                            }
                            // Drops the requests of the first paint, so that the next step counts
                            // those of the repaint alone.
                            Log().colours.clear();
                            for (const KindCase& k : kKinds)
                                InvalidateRect(GetDlgItem(d, k.id), nullptr, TRUE);
                        },
                        [](HWND d) {
                            for (const KindCase& k : kKinds) {
                                const HWND c = GetDlgItem(d, k.id);
                                EXPECT_GE(Log().ColourRequestsFrom(c), 1)
                                    << "id " << k.id << ": repaint";
                                // Equal totals leave no room for a request of a wrong kind,
                                // however many paints the repaint took.
                                EXPECT_EQ(Log().ColourRequestsFrom(c), RequestsOfKind(c, k.kind))
                                    << "id " << k.id << ": every request of kind " << k.kind;
                            }
                        },
                    });
}

// Scans the whole client area for exact matches. A pixel that cannot be read comes back as
// CLR_INVALID, which equals no RGB value and so is not counted.
int PixelsOf(HWND control, COLORREF colour) {
    RECT r;
    GetClientRect(control, &r);
    int n = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x) n += PixelOf(control, x, y) == colour ? 1 : 0;
    return n;
}

// The parent answers `brush` and `ink` from now on; the edit and the combo box are given
// a text, so that every text control shows one, and the whole dialog is repainted.
void ColourEveryText(HWND dialog, HBRUSH brush, COLORREF ink) {
    // A non-zero brush in the log switches the fixture procedure from declining WM_CTLCOLOR to
    // answering it. The log holds just the handle, so the caller must keep the brush until the run
    // is over.
    Log().brush = brush;
    Log().textColour = ink;
    SetDlgItemText(dialog, ID_EDIT, "ab");
    SendDlgItemMessage(dialog, ID_COMBO, CB_ADDSTRING, 0, TextParam("x"));
    // Adding an item does not select it, and a closed drop-down list shows the selected item, so
    // without this the field would stay empty.
    SendDlgItemMessage(dialog, ID_COMBO, CB_SETCURSEL, 0, 0);
    InvalidateRect(dialog, nullptr, TRUE);
}

TEST(ControlColours, TheAnsweredBrushIsTheGroundAndTheTextColourTheInk) {
    const COLORREF ground = RGB(0, 0x80, 0), ink = RGB(0, 0, 0xFF);
    struct Case {
        int id;
        int x, y;  // a ground pixel; negative counts from the right or bottom edge
        bool hasText;
        COLORREF expected;
    };
    const Case cases[] = {
        {ID_CHECK, -2, 1, true, ground},
        {ID_PUSH, 3, 3, true, ground},
        {ID_EDIT, -4, -4, true, ground},
        {ID_COMBO, -22, 5, false, ground},  // the selection field left of the drop button
        {ID_TEXT, -2, -2, true, ground},
        {ID_GROUP, 5, 1, true, ground},  // the break in the frame's top line
        // Frames keep their own colours whatever the parent answers.
        {ID_FRAME, 0, 0, false, RGB(0, 0, 0)},
        {ID_WHITE, 0, 0, false, RGB(0xFF, 0xFF, 0xFF)},
    };
    // Made before the run and deleted after it, because every paint in between may fill with it.
    const HBRUSH brush = CreateSolidBrush(ground);
    RunDialog(true, {
                        [&](HWND d) { ColourEveryText(d, brush, ink); },
                        [&](HWND d) {
                            for (const Case& c : cases) {
                                const HWND control = GetDlgItem(d, c.id);
                                RECT r;
                                GetClientRect(control, &r);
                                // The right and bottom edges lie one past the last pixel: in a
                                // control 100 wide, -2 gives 98, the last column but one.
                                const int x = c.x < 0 ? r.right + c.x : c.x;
                                const int y = c.y < 0 ? r.bottom + c.y : c.y;
                                EXPECT_EQ(Hex(c.expected), Hex(PixelOf(control, x, y)))
                                    << "id " << c.id << " at (" << x << ", " << y << ")";
                                if (c.hasText) {
                                    EXPECT_GT(PixelsOf(control, ink), 0)
                                        << "id " << c.id << ": text in the ink";
                                }
                            }
                        },
                    });
    DeleteObject(brush);
}

TEST(ControlColours, DisabledTextTurnsGreyAndBackAtOnce) {
    // Disabling and enabling repaint by themselves: no step after the first invalidates.
    const COLORREF ink = RGB(0, 0, 0xFF), shadow = RGB(0x80, 0x80, 0x80);
    const int ids[] = {ID_CHECK, ID_PUSH, ID_EDIT, ID_COMBO, ID_TEXT, ID_GROUP};
    // Controls may show shadow-coloured pixels before they are disabled, for instance in their
    // edges, so the grey has to grow beyond this count rather than merely be present.
    std::map<int, int> greyBefore;
    const HBRUSH brush = CreateSolidBrush(RGB(0, 0x80, 0));
    RunDialog(true, {
                        [&](HWND d) { ColourEveryText(d, brush, ink); },
                        [&](HWND d) {
                            for (const int id : ids) {
                                const HWND control = GetDlgItem(d, id);
                                // Counted before the control is disabled; afterwards the grey text
                                // would be part of the baseline and the comparison in the next
                                // step would fail.
                                greyBefore[id] = PixelsOf(control, shadow);
                                EnableWindow(control, FALSE);
                            }
                        },
                        [&](HWND d) {
                            for (const int id : ids) {
                                const HWND control = GetDlgItem(d, id);
                                EXPECT_EQ(0, PixelsOf(control, ink))
                                    << "id " << id << ": no text in the ink while disabled";
                                EXPECT_GT(PixelsOf(control, shadow), greyBefore[id])
                                    << "id " << id << ": the text in the shadow colour";
                                EnableWindow(control, TRUE);
                            }
                        },
                        [&](HWND d) {
                            for (const int id : ids) {
                                EXPECT_GT(PixelsOf(GetDlgItem(d, id), ink), 0)
                                    << "id " << id << ": text in the ink again once enabled";
                            }
                        },
                    });
    DeleteObject(brush);
}

TEST(ControlColours, HiddenControlNeitherPaintsNorTakesClicks) {
    COLORREF where = 0;
    RunDialog(true, {
                        [](HWND d) {
                            // The order matters: the box is hidden first, then the log is cleared
                            // of its opening paint, and after that the repaint, the click and the
                            // key are tried.
                            ShowWindow(GetDlgItem(d, ID_CHECK), SW_HIDE);
                            Log().colours.clear();
                            InvalidateRect(d, nullptr, TRUE);
                            ClickControl(d, ID_CHECK);
                            PressKey('A', false, false, true);  // its access key
                        },
                        [&](HWND d) {
                            const HWND check = GetDlgItem(d, ID_CHECK);
                            EXPECT_EQ(0, Log().ColourRequestsFrom(check));
                            EXPECT_EQ(0, Log().CommandsFrom(ID_CHECK, BN_CLICKED));
                            // The mark is checked as well as the notices, since a click that
                            // flipped the box without reporting it would leave the command log
                            // empty.
                            EXPECT_EQ(0u, IsDlgButtonChecked(d, ID_CHECK));
                            where = PixelOf(check, 5, 8);
                        },
                    });
    EXPECT_EQ(Hex(RGB(0xC0, 0xC0, 0xC0)), Hex(where)) << "the dialog's ground where the box was";
}

}  // namespace
