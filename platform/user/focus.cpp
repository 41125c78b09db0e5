// The keyboard focus, the mouse capture, the active window and the key state that
// GetKeyState answers from the display's input.
#include <array>

#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

HWND focus = 0;
HWND capture = 0;
HWND active = 0;
std::array<bool, 256> keysDown{};

bool IsDialogWindow(HWND window) {
    Window* w = Find(window);
    return w != nullptr && w->isDialog;
}

}  // namespace

namespace user_internal {

void ForgetWindow(HWND window) {
    // Whatever lies inside a window that goes away lets go of the focus and the capture
    // quietly: the window can no longer answer WM_KILLFOCUS as a whole window would.
    auto inside = [window](HWND h) {
        for (Window* w = Find(h); w != nullptr; w = Find(w->parent)) {
            if (w->self == window) return true;
            if (IsTopLevel(*w)) break;
        }
        return false;
    };
    if (focus != 0 && inside(focus)) focus = 0;
    if (capture != 0 && inside(capture)) capture = 0;
    if (active == window) active = 0;
}

void SetModifierState(bool shift, bool ctrl, bool alt) {
    keysDown[VK_SHIFT] = shift;
    keysDown[VK_CONTROL] = ctrl;
    keysDown[VK_MENU] = alt;
}

void SetKeyDown(UINT virtualKey, bool down) {
    if (virtualKey < keysDown.size()) keysDown[virtualKey] = down;
}

void SetActiveWindow(HWND window) {
    active = TopLevelOf(window);
}

}  // namespace user_internal

HWND SetFocus(HWND window) {
    HWND previous = focus;
    if (window == focus) return previous;
    if (window != 0 && Find(window) == nullptr) return previous;
    focus = window;
    if (previous != 0 && Find(previous) != nullptr) SendMessage(previous, WM_KILLFOCUS, window, 0);
    // The old focus may have moved the focus on while it heard of its loss.
    if (focus != window) return previous;
    if (window != 0) {
        active = TopLevelOf(window);
        SendMessage(window, WM_SETFOCUS, previous, 0);
        Window* w = Find(window);
        if (focus == window && w != nullptr && !IsTopLevel(*w) && IsDialogWindow(w->parent))
            UpdateDefaultButton(w->parent, window);
    }
    return previous;
}

HWND GetFocus() {
    return focus;
}

HWND GetActiveWindow() {
    return Find(active) != nullptr ? active : 0;
}

HWND SetCapture(HWND window) {
    HWND previous = capture;
    capture = Find(window) != nullptr ? window : 0;
    return previous;
}

void ReleaseCapture() {
    capture = 0;
}

HWND GetCapture() {
    return Find(capture) != nullptr ? capture : 0;
}

int16_t GetKeyState(UINT virtualKey) {
    if (virtualKey >= keysDown.size()) return 0;
    return keysDown[virtualKey] ? static_cast<int16_t>(-128) : 0;
}
