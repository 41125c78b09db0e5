// The window layer's costs on the headless display: a full paint of the main panel's
// template (42 controls) up to its Present, and one checkbox click from the input event
// to the WM_COMMAND at the panel.
#include <benchmark/benchmark.h>

#include "platform/ctl3d/ctl3d.h"
#include "platform/gdi/gdi.h"
#include "platform/user/testing.h"
#include "platform/user/window_table.h"
#include "res/zavelto_resources.h"

namespace {

int commands = 0;

BOOL PanelProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            ++commands;
            return TRUE;
        case WM_CTLCOLOR:
            SetTextColor(static_cast<HDC>(wParam), RGB(0, 0, 0));
            SetBkColor(static_cast<HDC>(wParam), RGB(192, 192, 192));
            return static_cast<BOOL>(GetStockObject(LTGRAY_BRUSH));
        default:
            return FALSE;
    }
}

// Runs `body` inside the panel's modal loop, once the panel is on the screen.
template <typename Body>
void WithPanel(benchmark::State& state, Body body) {
    user_testing::ResetHeadless();
    static HINSTANCE instance = CreateInstance(&ZaveltoResources());
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    static benchmark::State* current;
    static Body* currentBody;
    current = &state;
    currentBody = &body;
    user_testing::RunWhenIdle([] {
        (*currentBody)(*current, user_testing::ActiveDialog());
        EndDialog(user_testing::ActiveDialog(), 0);
    });
    DialogBox(instance, 1001, 0, PanelProc);
    Ctl3dUnregister(instance);
}

void BM_FullPaintOfMainPanel(benchmark::State& state) {
    WithPanel(state, [](benchmark::State& s, HWND panel) {
        for (auto _ : s) {
            InvalidateRect(panel, nullptr, TRUE);
            user_internal::PaintAllWindows();
        }
        s.counters["presents"] = user_testing::Headless().PresentCount();
    });
}
BENCHMARK(BM_FullPaintOfMainPanel)->Unit(benchmark::kMicrosecond);

void BM_CheckboxClickToCommand(benchmark::State& state) {
    WithPanel(state, [](benchmark::State& s, HWND panel) {
        HWND box = GetDlgItem(panel, 117);
        POINT p{10, 5};
        ClientToScreen(box, &p);
        ScreenToClient(panel, &p);
        display::InputEvent down;
        down.kind = display::EventKind::MouseDown;
        down.surface = user_internal::Find(panel)->surface;
        down.x = p.x;
        down.y = p.y;
        display::InputEvent up = down;
        up.kind = display::EventKind::MouseUp;
        // A click leaves only the checkbox itself to paint again; clearing that after each
        // click (as the paint after every real click would) makes every click's
        // invalidation do its whole work. The clearing is counted in the time.
        // The first click also moves the focus to the box; what it leaves is cleared.
        user_internal::ProcessInput(panel, down);
        user_internal::ProcessInput(panel, up);
        ValidateRect(panel, nullptr);
        for (HWND c : user_internal::Find(panel)->children) ValidateRect(c, nullptr);
        user_internal::ProcessInput(panel, down);
        user_internal::ProcessInput(panel, up);
        ValidateRect(box, nullptr);
        for (HWND c : user_internal::Find(panel)->children) {
            if (!IsRectEmpty(&user_internal::Find(c)->update)) {
                s.SkipWithError("a click left more than its checkbox to paint");
                return;
            }
        }
        commands = 0;
        for (auto _ : s) {
            user_internal::ProcessInput(panel, down);
            user_internal::ProcessInput(panel, up);
            ValidateRect(box, nullptr);
        }
        if (commands != static_cast<int>(s.iterations())) s.SkipWithError("a click was lost");
    });
}
BENCHMARK(BM_CheckboxClickToCommand)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
