// Helpers for tests and benchmarks that run dialogs on the headless display: scripted
// clicks and keys, actions run when the modal loop would wait, and what the screen shows.
#pragma once

#include <functional>
#include <string>

#include "platform/display/headless/headless_display.h"
#include "platform/user/user.h"

namespace user_testing {

// The headless display, made and installed as the current display on first use.
display::HeadlessDisplay& Headless();
// Empties the headless display's script and idle actions and zeroes its counters.
void ResetHeadless();

// Runs `action` once, the next time a modal loop has nothing left to do and would wait
// for input; actions run in the order queued, one per wait.
void RunWhenIdle(std::function<void()> action);

// Mouse input at client coordinates of any window (a control or a top-level window).
void ClickAt(HWND window, int x, int y);
void MouseDownAt(HWND window, int x, int y);
void MouseMoveTo(HWND window, int x, int y);
void MouseUpAt(HWND window, int x, int y);
// A click in the middle of control `id` of `dialog`.
void ClickControl(HWND dialog, int id);

// A key pressed and released (with the character it types, for printable keys), or
// only its down or up half.
void PressKey(UINT vk, bool shift = false, bool ctrl = false, bool alt = false);
void KeyDown(UINT vk, bool shift = false, bool ctrl = false, bool alt = false);
void KeyUp(UINT vk, bool shift = false, bool ctrl = false, bool alt = false);
// Each character as its key down, the character, and its key up.
void TypeText(const char* text);
// The window manager's close request (close box) on a top-level window.
void RequestClose(HWND topLevel);

// The dialog whose modal loop runs innermost (a message box counts), 0 when none.
HWND ActiveDialog();
int BeepCount();
// The text of a message box's message.
std::string MessageBoxText(HWND box);
// The headless surface behind a top-level window, nullptr when it has none.
const display::HeadlessDisplay::SurfaceState* SurfaceOf(HWND topLevel);
// A pixel of a window's client area as last presented (0x00RRGGBB), or 0xFFFFFFFF outside.
uint32_t PresentedPixel(HWND window, int x, int y);

}  // namespace user_testing
