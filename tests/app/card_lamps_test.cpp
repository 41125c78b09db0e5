// The simulated card's lamps window beside a running panel: it follows each switch at
// once, stays enabled while the panel's modal loop runs, and switches nothing itself.
#include "app/card_lamps.h"

#include <gtest/gtest.h>

#include "card/simulated_card.h"
#include "platform/user/testing.h"
#include "res/resource_ids.h"
#include "tests/ui/panel_fixture.h"
#include "ui/app_values.h"

using namespace user_testing;

namespace {

// Runs the panel against a simulated card and reads the lamps window's pixels to see which outputs
// it shows as on. The steps given to WhenIdle are queued before RunPanel starts and do their work
// while it runs; the last one clicks Exit so that RunPanel returns.
constexpr uint32_t LIT = 0xFFE000;  // as presented: 0x00RRGGBB
constexpr uint32_t DARK = 0x404040;

// Takes one point, 2 pixels in from the top left corner, as the lamp's colour.
uint32_t LampPixel(HWND lamps, int index) {
    const RECT lamp = CardLampRect(index);
    return PresentedPixel(lamps, lamp.left + 2, lamp.top + 2);
}

using CardLampsTest = PanelTest;

TEST_F(CardLampsTest, FollowEverySwitchAndTakeNoInput) {
    SimulatedCard card("ZaveltoCard.bin");
    SetPortIo(&card);
    WriteSetupFile(SetupImage(0x304, {0, 1}, {}));
    const HWND lamps = CreateCardLamps(AppInstance, card);
    ASSERT_NE(lamps, 0);
    uint32_t changes = 0;
    WhenIdle([&] {
        EXPECT_TRUE(IsWindowVisible(lamps));
        EXPECT_TRUE(IsWindowEnabled(lamps)) << "the panel's modal loop must leave it enabled";
        EXPECT_EQ(LampPixel(lamps, 0), DARK);
        EXPECT_EQ(LampPixel(lamps, 1), LIT) << "the saved state driven at the opening";
        ClickControl(panel, IDC_OUTPUT_FIRST + 35);
    });
    WhenIdle([&] {
        EXPECT_EQ(LampPixel(lamps, 35), LIT) << "the lamp should follow the click at once";
        for (int i = 0; i < 35; ++i) {
            EXPECT_EQ(LampPixel(lamps, i), i == 1 ? LIT : DARK) << "lamp " << i;
        }
        // Counted after the panel's click, so the last step would see only changes that came
        // later.
        changes = card.State().changes;
        const RECT lamp = CardLampRect(0);
        ClickAt(lamps, lamp.left + 4, lamp.top + 4);
        PostMessage(lamps, WM_CLOSE, 0, 0);
    });
    WhenIdle([&] {
        EXPECT_EQ(card.State().changes, changes) << "a click on the lamps reached the card";
        EXPECT_EQ(LampPixel(lamps, 0), DARK);
        EXPECT_TRUE(IsWindow(lamps)) << "the lamps stay while the program runs";
        ClickControl(panel, IDC_EXIT);
    });
    EXPECT_EQ(RunPanel(), 0);
    // The window goes before its class, which cannot be unregistered while a window uses it, and
    // before card, which it was created with, leaves scope.
    DestroyWindow(lamps);
    UnregisterClass(CARD_LAMPS_CLASS, AppInstance);
}

}  // namespace
