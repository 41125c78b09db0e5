// Centring works in 16-bit signed words, as the panel's placement always has: a window
// wider than the screen gets a negative position, rounded down to a multiple of 8.
#include "ui/center_window.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace {

int16_t Word(int value) {
    return static_cast<int16_t>(value);
}

}  // namespace

void CenterWindow(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    OffsetRect(&outer, -outer.left, -outer.top);
    const int16_t width = Word(outer.right);
    const int16_t height = Word(outer.bottom);
    const int16_t screenWidth = Word(GetSystemMetrics(SM_CXSCREEN));
    const int16_t screenHeight = Word(GetSystemMetrics(SM_CYSCREEN));

    // Adding 4 and clearing the three low bits rounds to the nearest multiple of 8, halves
    // going up; on a negative value the cleared bits round toward minus infinity.
    const int16_t centredX = Word(Word(screenWidth - width) / 2);
    const int16_t x = Word(static_cast<uint16_t>(Word(centredX + 4)) & 0xFFF8);
    const int16_t y = Word(Word(screenHeight - height) / 2);
    MoveWindow(window, x, y, width, height, FALSE);
}
