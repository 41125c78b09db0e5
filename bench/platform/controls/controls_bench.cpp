// The checkbox's costs on the headless display: one click from the input event that
// completes it to the WM_COMMAND at its dialog, and one repaint of the checkbox.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/forwarding_display.h"
#include "platform/ctl3d/ctl3d.h"
#include "platform/gdi/gdi.h"
#include "platform/resource.h"
#include "platform/user/testing.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ID_CHECK = 100;

const DialogItemTemplate kItems[] = {
    {WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 10, 10, 55, 10, ID_CHECK,
     "BUTTON", "Output 1"},
};
const DialogTemplate kDialogs[] = {
    {1, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 40, "Bench", nullptr,
     "MS Sans Serif", 8, kItems},
};
const ResourceTable kResources{kDialogs, {}, {}, {}};

// The headless display, with the moment each mouse event is handed to the window layer.
class TimedDisplay final : public ForwardingDisplay {
  public:
    using ForwardingDisplay::ForwardingDisplay;
    bool NextEvent(display::InputEvent& event, bool wait) override {
        const bool got = ForwardingDisplay::NextEvent(event, wait);
        if (got && event.kind == display::EventKind::MouseDown) downAt = Clock::now();
        if (got && event.kind == display::EventKind::MouseUp) upAt = Clock::now();
        return got;
    }

    Clock::time_point downAt, upAt;
};

Clock::time_point commandAt;
int commands = 0;

BOOL BenchProc(HWND, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            commandAt = Clock::now();
            ++commands;
            return TRUE;
        default:
            return FALSE;  // the dialog manager's colours
    }
}

HINSTANCE Instance() {
    static const HINSTANCE instance = CreateInstance(&kResources);
    return instance;
}

// Runs the dialog with the 3-D look; `step` runs at every idle moment until it answers
// false, and the dialog then ends.
template <typename Step>
void WithDialog(Step step) {
    user_testing::Headless();
    user_testing::ResetHeadless();
    Ctl3dRegister(Instance());
    Ctl3dAutoSubclass(Instance());
    std::function<void()> idle = [&] {
        const HWND dialog = user_testing::ActiveDialog();
        if (step(dialog)) {
            user_testing::RunWhenIdle(idle);
        } else {
            EndDialog(dialog, 0);
        }
    };
    user_testing::RunWhenIdle(idle);
    DialogBox(Instance(), 1, 0, BenchProc);
    Ctl3dUnregister(Instance());
}

enum class From { Release, Press };

// One click per iteration through the modal loop, timed from the input event to the
// command; from the press, the time includes the loop's repaint of the pressed box.
void RunClicks(benchmark::State& state, From from) {
    TimedDisplay timed(user_testing::Headless());
    display::SetDisplay(&timed);
    commands = 0;
    bool clicked = false;
    WithDialog([&](HWND dialog) {
        if (clicked) {
            const Clock::time_point start = from == From::Release ? timed.upAt : timed.downAt;
            state.SetIterationTime(std::chrono::duration<double>(commandAt - start).count());
        }
        if (!state.KeepRunning()) return false;
        clicked = true;
        user_testing::ClickControl(dialog, ID_CHECK);
        return true;
    });
    display::SetDisplay(&user_testing::Headless());
    if (commands != static_cast<int>(state.iterations())) {
        state.SkipWithError("a click did not reach the dialog");
    }
}

void BM_CheckboxClickReleaseToCommand(benchmark::State& state) {
    RunClicks(state, From::Release);
}
void BM_CheckboxClickPressToCommand(benchmark::State& state) {
    RunClicks(state, From::Press);
}

// The checkbox alone painted again: colours asked, ground, box, mark and text.
void BM_CheckboxRepaint(benchmark::State& state) {
    WithDialog([&](HWND dialog) {
        const HWND check = GetDlgItem(dialog, ID_CHECK);
        CheckDlgButton(dialog, ID_CHECK, 1);
        for (auto _ : state) {
            InvalidateRect(check, nullptr, TRUE);
            UpdateWindow(check);
        }
        return false;
    });
}

BENCHMARK(BM_CheckboxClickReleaseToCommand)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckboxClickPressToCommand)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckboxRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
