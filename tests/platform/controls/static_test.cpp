// Statics and group boxes: the icon at its own size, frames as outlines, the group box's
// etched or black frame, word-wrapped text, and no input taken.
#include <gtest/gtest.h>

#include <string>

#include "platform/resource.h"
#include "platform/user/testing.h"
#include "tests/platform/controls/control_dialog.h"

namespace {

using namespace control_test;
using namespace user_testing;

// Checks statics and group boxes mainly by sampling pixels of the running fixture dialog and
// comparing them with the colours below. Checks that need the live window run inside a RunDialog
// step, while sampled colours and ink counts are judged after it ends. The last test looks at
// input instead: it clicks the controls and then inspects the focus and the recorded commands.
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(0xFF, 0xFF, 0xFF);
// With the 3-D look, the dialog's ground is kFace and the group box's left edge is kShadow; the
// flat look has a white ground and black edges.
constexpr COLORREF kShadow = RGB(0x80, 0x80, 0x80), kFace = RGB(0xC0, 0xC0, 0xC0);

// Every pixel of the test icon has one colour, so the first, a middle and the last pixel together
// show that it is drawn from corner to corner.
TEST(Static, IconShowsTheIconOfItsNumberAtTheIconsSize) {
    RunDialog(true, {[](HWND d) {
                  const HWND icon = GetDlgItem(d, ID_ICON);
                  RECT r;
                  GetClientRect(icon, &r);
                  EXPECT_EQ(GetSystemMetrics(SM_CXICON), r.right);
                  EXPECT_EQ(GetSystemMetrics(SM_CYICON), r.bottom);
                  const COLORREF colour = VGA_PALETTE[ICON_PALETTE_INDEX];
                  // The client rectangle's right and bottom lie one past the last pixel, hence the
                  // subtraction.
                  for (POINT p : {POINT{0, 0}, POINT{16, 16}, POINT{r.right - 1, r.bottom - 1}}) {
                      EXPECT_EQ(Hex(colour), Hex(PixelOf(icon, p.x, p.y)))
                          << "(" << p.x << ", " << p.y << ")";
                  }
              }});
}

// Samples a row at half height at x = 0, x = 1 and the centre. An etched group box reads shadow,
// white, face: a dark line, its highlight, then untouched ground. A one-pixel frame is back on the
// ground at x = 1.
TEST(Static, FramesAndGroupBoxesAreOutlinesOverTheDialogsGround) {
    struct Case {
        int id;
        bool look3d;
        COLORREF edge, besideEdge, middle;
    };
    // The group box's frame line runs half a text line down; its left edge is tested at
    // its middle.
    const Case cases[] = {
        {ID_FRAME, true, kBlack, kFace, kFace},    {ID_FRAME, false, kBlack, kWhite, kWhite},
        {ID_WHITE, true, kWhite, kFace, kFace},    {ID_GROUP, true, kShadow, kWhite, kFace},
        {ID_GROUP, false, kBlack, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        std::vector<COLORREF> seen;
        RunDialog(c.look3d, {[&](HWND d) {
                      const HWND control = GetDlgItem(d, c.id);
                      RECT r;
                      GetClientRect(control, &r);
                      const int mid = r.bottom / 2;
                      seen = {PixelOf(control, 0, mid), PixelOf(control, 1, mid),
                              PixelOf(control, r.right / 2, mid)};
                  }});
        const std::string row = "id " + std::to_string(c.id) + (c.look3d ? " 3-D" : " flat");
        // Guards the indexing below in case the step did not run.
        ASSERT_EQ(3u, seen.size()) << row;
        EXPECT_EQ(Hex(c.edge), Hex(seen[0])) << row << ": the edge";
        EXPECT_EQ(Hex(c.besideEdge), Hex(seen[1])) << row << ": beside the edge";
        EXPECT_EQ(Hex(c.middle), Hex(seen[2])) << row << ": the middle, not filled";
    }
}

// Counts black pixels in the band one text line down, from tmHeight up to twice that. Text kept on
// a single line would leave this band empty.
TEST(Static, TextWrapsOntoTheNextLine) {
    int inkOnSecondLine = 0;
    RunDialog(true, {[&](HWND d) {
                  const HWND text = GetDlgItem(d, ID_TEXT);
                  RECT r;
                  GetClientRect(text, &r);
                  const HDC hdc = CreateCompatibleDC(0);
                  TEXTMETRIC tm{};
                  GetTextMetrics(hdc, &tm);
                  DeleteDC(hdc);
                  // The band is clipped to the control, so that pixels below it are not counted as
                  // its ink.
                  for (int y = tm.tmHeight; y < 2 * tm.tmHeight && y < r.bottom; ++y)
                      for (int x = 0; x < r.right; ++x)
                          inkOnSecondLine += PixelOf(text, x, y) == kBlack ? 1 : 0;
              }});
    EXPECT_GT(inkOnSecondLine, 0) << "\"Wrapped static text\" is wider than its static";
}

TEST(Static, StaticsAndGroupBoxesTakeNoInput) {
    RunDialog(true,
              {
                  [](HWND d) {
                      // The focus is put on a known control first, so that a click that moved it
                      // would show.
                      SetFocus(GetDlgItem(d, ID_PUSH));
                      for (int id : {ID_TEXT, ID_GROUP, ID_FRAME, ID_ICON}) ClickControl(d, id);
                  },
                  [](HWND d) {
                      EXPECT_EQ(GetDlgItem(d, ID_PUSH), GetFocus()) << "the focus stayed";
                      EXPECT_TRUE(Log().commands.empty()) << Log().commands.size() << " commands";
                      for (int id : {ID_TEXT, ID_GROUP, ID_FRAME, ID_ICON}) {
                          // The dialog manager asks a control with WM_GETDLGCODE what input it
                          // wants; the reply has to be exactly DLGC_STATIC, with no other flag
                          // set.
                          EXPECT_EQ(DLGC_STATIC, SendDlgItemMessage(d, id, WM_GETDLGCODE, 0, 0))
                              << id;
                      }
                  },
              });
}

}  // namespace
