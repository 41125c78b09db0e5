// The entry routine's runs and exit statuses: a second instance, a class that cannot be
// registered, and full runs whose status is the 3-D library's unregistration result.
#include "app/startup.h"

#include <gtest/gtest.h>

#include "model/testing.h"
#include "platform/ctl3d/ctl3d.h"
#include "platform/system/file_access.h"
#include "platform/user/testing.h"
#include "res/resource_ids.h"
#include "tests/ui/panel_fixture.h"
#include "ui/app_values.h"

using namespace user_testing;

namespace {

// Calls ZaveltoMain directly and checks its uncut status together with what it leaves in shared
// state: the title, the kept instance, the 3-D library's registration, beeps and file calls. SetUp
// moves AppInstance into instance and zeroes the global, so a test can tell whether the routine
// stored it. Cleanup uses the saved copy, because AppInstance may still be 0 by then. In the full
// runs, the look at the live panel is queued before the call, which returns only once the panel
// has ended.
class StartupTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        AppTitle[0] = '\0';
        instance = AppInstance;
        AppInstance = 0;
    }
    void TearDown() override {
        // The class outlives a run, as it always has; the next test registers it afresh.
        UnregisterClass(APP_CLASS_NAME, instance);
        PanelTest::TearDown();
    }
    HINSTANCE instance = 0;
};

TEST_F(StartupTest, SecondInstanceBeepsOnceAndEndsWithZeroDoingNothingElse) {
    EXPECT_EQ(ZaveltoMain(instance, true), 0);
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_STREQ(AppTitle, "") << "no title is loaded";
    EXPECT_EQ(AppInstance, 0) << "the instance is not kept";
    EXPECT_FALSE(Ctl3dActive());
    EXPECT_EQ(file_testing::Faults().calls[file_testing::STEP_OPEN_READ], 0);
    // Registering the same name succeeds only while no class holds it, so this probe shows that
    // the run ended before its own registration.
    WNDCLASS probe{};
    probe.lpszClassName = APP_CLASS_NAME;
    probe.lpfnWndProc = DefDlgProc;
    EXPECT_TRUE(RegisterClass(&probe)) << "the class should not have been registered";
}

TEST_F(StartupTest, ClassThatCannotBeRegisteredEndsWithMinusOneBeforeAnythingRuns) {
    WNDCLASS taken{};
    taken.lpszClassName = APP_CLASS_NAME;
    taken.lpfnWndProc = DefDlgProc;
    ASSERT_TRUE(RegisterClass(&taken));
    EXPECT_EQ(ZaveltoMain(instance, false), -1);
    EXPECT_STREQ(AppTitle, "Halvern for Windows") << "the title comes first";
    EXPECT_FALSE(Ctl3dActive()) << "the 3-D library is never called";
    EXPECT_EQ(file_testing::Faults().calls[file_testing::STEP_OPEN_READ], 0);
    EXPECT_TRUE(ports.Log().empty());
    EXPECT_EQ(BeepCount(), 0);
}

TEST_F(StartupTest, RunEndsWithTheUnregistrationResult) {
    struct Run {
        const char* name;
        bool failSave;
        bool unregisterDuringRun;  // the final unregistration then fails
        int status;
    };
    const Run runs[] = {
        {"Exit", false, false, TRUE},
        {"failed save", true, false, TRUE},
        {"unregistration failing", false, true, FALSE},
    };
    for (const Run& run : runs) {
        WriteSetupFile({});
        model_testing::DiscardOutputTable();
        panel = 0;
        bool look3d = false;
        char caption[64] = "";
        // run is copied into the step, while look3d and caption are captured by reference so that
        // what was seen in the live panel can be checked after ZaveltoMain returns.
        WhenIdle([&, run] {
            look3d = Ctl3dActive();
            GetWindowText(panel, caption, sizeof caption);
            if (run.unregisterDuringRun) Ctl3dUnregister(instance);
            if (run.failSave) file_testing::Faults().failAt[file_testing::STEP_CREATE] = 1;
            ClickControl(panel, IDC_EXIT);
        });
        if (run.failSave) {
            // The failed save's box would hold the run open, so a second step is queued to answer
            // it.
            RunWhenIdle([] { PressKey(VK_RETURN); });  // the save's message box
        }
        EXPECT_EQ(ZaveltoMain(instance, false), run.status) << run.name;
        EXPECT_TRUE(look3d) << run.name << ": the panel runs with the 3-D look";
        EXPECT_STREQ(caption, "Halvern for Windows") << run.name;
        EXPECT_EQ(AppInstance, instance) << run.name;
        EXPECT_FALSE(Ctl3dActive()) << run.name;
        // Both resets belong inside the loop: a class left registered would make the next run end
        // with -1, and a file fault left set could reach the next row.
        UnregisterClass(APP_CLASS_NAME, instance);
        file_testing::ResetFileFaults();
    }
}

}  // namespace
