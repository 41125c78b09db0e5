// The About box: the ways that close it, the ways that do not, the panel it leaves as it
// was, and its colours.
#include <gtest/gtest.h>

#include "model/output_table.h"
#include "platform/gdi/gdi.h"
#include "platform/user/testing.h"
#include "res/resource_ids.h"
#include "tests/ui/panel_fixture.h"

using namespace user_testing;

namespace {

// Drives the About box over a running main panel. InAbout queues one step that opens the box and
// another that stores it in `box` and acts on it; a test then queues the steps that judge the
// result and a last one that clicks Exit. Nothing queued runs before RunPanel, so each test lays
// out its whole script first and calls RunPanel last. SetUp writes a setup file with the second
// output on, and ExpectPanelAsItWas compares the panel, the table and the file with it.
class AboutTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        WriteSetupFile(SetupImage(0x304, {0, 1}, {"One", "Two"}));
    }
    // Opens the box, then runs `inBox` with the box found.
    void InAbout(std::function<void()> inBox) {
        WhenIdle([this] {
            // A text the panel would lose if anything showed the table again.
            SetDlgItemText(panel, IDC_OUTPUT_FIRST, "marker");
            // The panel has already driven the card while opening; with the log cleared here, an
            // entry found later means a write since the About click.
            ports.ClearLog();
            ClickControl(panel, IDC_ABOUT);
        });
        // A step of its own, since the box becomes the active dialog only once the click has been
        // handled.
        WhenIdle([this, inBox = std::move(inBox)] {
            box = ActiveDialog();
            inBox();
        });
    }
    void ExpectPanelAsItWas(const char* way) {
        EXPECT_EQ(ActiveDialog(), panel) << way << ": the box should be closed";
        EXPECT_TRUE(IsWindowEnabled(panel)) << way;
        EXPECT_TRUE(ports.Log().empty()) << way << ": the card was written";
        EXPECT_EQ(GetOutputState(1), 1) << way;
        EXPECT_STREQ(GetOutputLabel(0), "One") << way;
        char text[32];
        GetDlgItemText(panel, IDC_OUTPUT_FIRST, text, sizeof text);
        EXPECT_STREQ(text, "marker") << way << ": the panel's texts were set again";
        EXPECT_EQ(ReadSetupFile(), SetupImage(0x304, {0, 1}, {"One", "Two"})) << way;
    }
    HWND box = 0;
};

TEST_F(AboutTest, OkByClickEnterSpaceOrAltOClosesItChangingNothing) {
    struct Way {
        const char* name;
        std::function<void(HWND)> act;
    };
    // Only the click names the box; the keys go to whatever has the focus, hence the focus check
    // before each way is tried.
    const Way ways[] = {
        {"click", [](HWND b) { ClickControl(b, IDOK); }},
        {"Enter", [](HWND) { PressKey(VK_RETURN); }},
        {"Space", [](HWND) { PressKey(VK_SPACE); }},
        {"Alt+O", [](HWND) { PressKey('O', false, false, true); }},
    };
    for (const Way& way : ways) {
        // Three steps a way, two from InAbout and the check below, make twelve before Exit. `way`
        // is copied because they run after the loop has ended.
        InAbout([&, way] {
            EXPECT_NE(box, panel);
            EXPECT_FALSE(IsWindowEnabled(panel)) << "the panel is disabled under the box";
            EXPECT_EQ(GetFocus(), GetDlgItem(box, IDOK));
            way.act(box);
        });
        WhenIdle([&, way] { ExpectPanelAsItWas(way.name); });
    }
    WhenIdle([&] { ClickControl(panel, IDC_EXIT); });
    EXPECT_EQ(RunPanel(), 0);
}

TEST_F(AboutTest, EscapeAltF4CloseAndPanelClicksLeaveItOpen) {
    InAbout([&] { PressKey(VK_ESCAPE); });
    // Each attempt is judged at the start of the next step, when its messages have been handled.
    WhenIdle([&] {
        EXPECT_EQ(ActiveDialog(), box) << "Escape";
        PressKey(VK_F4, false, false, true);
    });
    WhenIdle([&] {
        EXPECT_EQ(ActiveDialog(), box) << "Alt+F4";
        RequestClose(box);
    });
    WhenIdle([&] {
        EXPECT_EQ(ActiveDialog(), box) << "close request";
        ClickControl(panel, IDC_OUTPUT_FIRST);
        ClickControl(panel, IDC_EXIT);
    });
    WhenIdle([&] {
        EXPECT_EQ(ActiveDialog(), box) << "a click on the panel reached it";
        EXPECT_EQ(GetOutputState(0), 0) << "the disabled panel switched an output";
        ClickControl(box, IDOK);
    });
    WhenIdle([&] {
        ExpectPanelAsItWas("OK after the rest");
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
}

TEST_F(AboutTest, EveryColourRequestIsBlackOnLightGray) {
    InAbout([&] {
        const HDC hdc = CreateCompatibleDC(0);
        for (WORD kind = CTLCOLOR_MSGBOX; kind <= CTLCOLOR_STATIC; ++kind) {
            // Neither colour is an expected answer, so a handler that sets nothing fails; black is
            // also a new DC's default text colour.
            SetBkColor(hdc, RGB(1, 2, 3));
            SetTextColor(hdc, RGB(1, 2, 3));
            EXPECT_EQ(SendMessage(box, WM_CTLCOLOR, hdc, MAKELONG(0, kind)),
                      GetStockObject(LTGRAY_BRUSH))
                << "kind " << kind;
            EXPECT_EQ(GetTextColor(hdc), RGB(0, 0, 0)) << "kind " << kind;
            EXPECT_EQ(GetBkColor(hdc), RGB(192, 192, 192)) << "kind " << kind;
        }
        DeleteDC(hdc);
        EXPECT_EQ(PresentedPixel(box, 2, 60), 0xC0C0C0u) << "the box's own background";
        ClickControl(box, IDOK);
    });
    WhenIdle([&] { ClickControl(panel, IDC_EXIT); });
    EXPECT_EQ(RunPanel(), 0);
}

}  // namespace
