// The road of one checkbox click through the running panel, on the headless display:
// from the input event that makes the click to the port write, and to the Present that
// puts the changed checkbox on the screen. Times are taken at those very calls.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "bench/support/forwarding_display.h"
#include "card/recording_port_io.h"
#include "model/address.h"
#include "model/testing.h"
#include "platform/ctl3d/ctl3d.h"
#include "platform/user/testing.h"
#include "res/resource_ids.h"
#include "res/zavelto_resources.h"
#include "ui/app_values.h"
#include "ui/main_panel.h"

namespace {

using Clock = std::chrono::steady_clock;

// The headless display, with the moment each mouse event is handed over and each
// Present is made.
class TimedDisplay final : public ForwardingDisplay {
  public:
    using ForwardingDisplay::ForwardingDisplay;
    void Present(int s, const Surface& pixels, const RECT& dirty) override {
        ForwardingDisplay::Present(s, pixels, dirty);
        if (presentAt == Clock::time_point{}) presentAt = Clock::now();
    }
    bool NextEvent(display::InputEvent& event, bool wait) override {
        const bool got = ForwardingDisplay::NextEvent(event, wait);
        if (got && event.kind == display::EventKind::MouseDown) downAt = Clock::now();
        if (got && event.kind == display::EventKind::MouseUp) {
            // The pressed look is presented before the release; the change comes after it.
            upAt = Clock::now();
            presentAt = {};
        }
        return got;
    }

    Clock::time_point downAt, upAt, presentAt;
};

class TimedPorts final : public PortIo {
  public:
    BYTE ReadPort(WORD port) override { return recording.ReadPort(port); }
    void WritePort(WORD port, WORD value) override {
        recording.WritePort(port, value);
        writeAt = Clock::now();
    }
    RecordingPortIo recording;
    Clock::time_point writeAt;
};

enum class Until { PortWrite, PresentFromRelease, PresentFromPress };

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Runs the panel and clicks checkbox 100 once per iteration, timing each click.
void RunClicks(benchmark::State& state, Until until) {
    const std::filesystem::path home = std::filesystem::current_path();
    char pattern[] = "/tmp/zavelto-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    std::filesystem::current_path(pattern);

    user_testing::Headless();
    user_testing::ResetHeadless();
    TimedDisplay timed(user_testing::Headless());
    display::SetDisplay(&timed);
    TimedPorts ports;
    SetPortIo(&ports);
    model_testing::DiscardOutputTable();
    IoBase = IO_BASE_DEFAULT;
    static const HINSTANCE instance = CreateInstance(&ZaveltoResources());
    AppInstance = instance;
    LoadString(instance, IDS_TITLE, AppTitle, APP_TITLE_SIZE);
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    {
        FILE* empty = std::fopen("Zavelto.cfg", "wb");
        if (empty) std::fclose(empty);
    }

    HWND panel = 0;
    bool clicked = false;
    std::function<void()> step = [&] {
        if (clicked) {
            const Clock::time_point end =
                until == Until::PortWrite ? ports.writeAt : timed.presentAt;
            if (end < timed.upAt) {
                // Without this the manual time would never add up and the run never end.
                state.SkipWithError("the click reached no port write or no Present");
                clicked = false;
            }
        }
        if (clicked) {
            switch (until) {
                case Until::PortWrite:
                    state.SetIterationTime(Seconds(timed.upAt, ports.writeAt));
                    break;
                case Until::PresentFromRelease:
                    state.SetIterationTime(Seconds(timed.upAt, timed.presentAt));
                    break;
                case Until::PresentFromPress:
                    state.SetIterationTime(Seconds(timed.downAt, timed.presentAt));
                    break;
            }
        }
        if (panel == 0) panel = user_testing::ActiveDialog();
        if (state.KeepRunning()) {
            ports.recording.ClearLog();
            clicked = true;
            user_testing::ClickControl(panel, IDC_OUTPUT_FIRST);
            user_testing::RunWhenIdle(step);
        } else {
            user_testing::ClickControl(panel, IDC_EXIT);
        }
    };
    user_testing::RunWhenIdle(step);
    DialogBox(instance, IDD_MAIN, 0, MainPanelProc);

    Ctl3dUnregister(instance);
    SetPortIo(nullptr);
    display::SetDisplay(&user_testing::Headless());
    std::filesystem::current_path(home);
    std::filesystem::remove_all(pattern);
}

void BM_ClickToPortWrite(benchmark::State& state) {
    RunClicks(state, Until::PortWrite);
}
void BM_ClickReleaseToPresent(benchmark::State& state) {
    RunClicks(state, Until::PresentFromRelease);
}
void BM_ClickPressToPresent(benchmark::State& state) {
    RunClicks(state, Until::PresentFromPress);
}

BENCHMARK(BM_ClickToPortWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickReleaseToPresent)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickPressToPresent)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
