// The common run of both programs: a refusal of the card's ports shows its message and
// ends without touching a port or a file; a second instance shows nothing; the exit
// status is the routine's, cut to 8 bits.
#include "app/program.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "platform/system/file_access.h"
#include "platform/user/testing.h"
#include "res/resource_ids.h"
#include "tests/ui/panel_fixture.h"
#include "ui/app_values.h"

using namespace user_testing;

namespace {

// Drives RunProgram through a ProgramParts filled with test doubles: a headless screen, the
// fixture's ports, and two callbacks that count their calls. Each test varies one input, such as
// the refusal id, anotherInstance or a class name already taken, and then compares the returned
// status with the counters, which show how far the run got. Keys and clicks are queued before
// RunProgram, because it does not return until the box or panel it shows has closed. The callbacks
// capture this, so a test can still set anotherInstance after SetUp.
class ProgramTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        AppTitle[0] = '\0';
        parts.screen = &Headless();
        parts.ports = &ports;
        parts.anotherInstanceRuns = [this] {
            ++instanceChecks;
            return anotherInstance;
        };
        parts.beforePanel = [this](HINSTANCE) { ++companions; };
    }
    void TearDown() override {
        // A run can leave the class registered, so it is removed here to let the next test
        // register the name again.
        UnregisterClass(APP_CLASS_NAME, AppInstance);
        PanelTest::TearDown();
    }
    ProgramParts parts;
    bool anotherInstance = false;
    int instanceChecks = 0;
    int companions = 0;
};

TEST_F(ProgramTest, RefusedPortsShowTheirMessageAndEndWithoutTouchingAnything) {
    const struct {
        UINT id;
        const char* text;
    } refusals[] = {
        {IDS_PORTS_NO_RIGHT,
         "Zavelto may not use the I/O card's ports.\nAsk to join the zavelto group."},
        {IDS_PORTS_LOCKDOWN,
         "The kernel is locked down: no access to the I/O card's ports.\nSee man zavelto."},
        {IDS_PORTS_UNSUPPORTED,
         "This machine has no I/O port access.\nzavelto-sim runs on a simulated card."},
    };
    for (const auto& refusal : refusals) {
        parts.refusal = refusal.id;
        std::string text;
        char caption[64] = "";
        // The text and caption are copied before Return is pressed, since the box no longer exists
        // when the expectations run.
        RunWhenIdle([&] {
            const HWND box = ActiveDialog();
            text = MessageBoxText(box);
            GetWindowText(box, caption, sizeof caption);
            PressKey(VK_RETURN);
        });
        EXPECT_EQ(RunProgram(parts), EXIT_PORTS_REFUSED) << refusal.id;
        EXPECT_EQ(text, refusal.text) << refusal.id;
        EXPECT_STREQ(caption, "Halvern for Windows") << refusal.id;
        EXPECT_TRUE(ports.Log().empty()) << refusal.id;
        EXPECT_FALSE(SetupFileExists()) << refusal.id;
        EXPECT_EQ(file_testing::Faults().calls[file_testing::STEP_OPEN_READ], 0) << refusal.id;
        EXPECT_EQ(instanceChecks, 0) << refusal.id << ": no lock is taken";
        EXPECT_EQ(companions, 0) << refusal.id;
    }
}

TEST_F(ProgramTest, SecondInstanceOnlyBeepsAndEndsWithZero) {
    anotherInstance = true;
    EXPECT_EQ(RunProgram(parts), 0);
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(companions, 0) << "nothing of the program's own is shown";
    EXPECT_EQ(LiveWindowCount(), 0);
}

TEST_F(ProgramTest, StatusIsTheRoutinesCutToEightBits) {
    // The panel runs and ends with Exit: Ctl3dUnregister's TRUE.
    WriteSetupFile({});
    WhenIdle([&] { ClickControl(panel, IDC_EXIT); });
    EXPECT_EQ(RunProgram(parts), 1);
    EXPECT_EQ(companions, 1) << "the companion comes up once, before the panel";
    EXPECT_EQ(instanceChecks, 1);
    // The class outlives the first run. Unless it is removed, the RegisterClass below would find
    // its name taken and the assertion would fail.
    UnregisterClass(APP_CLASS_NAME, AppInstance);

    // A class that cannot be registered: -1, seen by the system as 255.
    WNDCLASS taken{};
    taken.lpszClassName = APP_CLASS_NAME;
    taken.lpfnWndProc = DefDlgProc;
    ASSERT_TRUE(RegisterClass(&taken));
    // The low 8 bits of -1 are 0xFF, which is 255.
    EXPECT_EQ(RunProgram(parts), 255);
}

}  // namespace
