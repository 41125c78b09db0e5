// Pressing a button-like control (push button, checkbox): the pressed look while the mouse
// is held inside it or Space is down, and a click when the mouse is released inside it or
// Space comes up.
#pragma once

#include "platform/user/user.h"

namespace controls {

struct PressState {
    bool pushed = false;     // drawn pressed
    bool mouseDown = false;  // the mouse went down on the control and holds the capture
    bool spaceDown = false;  // Space went down while the control had the focus
};

enum class PressResult { NotMine, Handled, Clicked };

// Handles the mouse, Space, focus loss and cancel messages for `window`. Answers Clicked
// when the press has completed: the caller then acts and notifies, as the last thing it
// does with the message, since a notification may end or destroy the dialog.
PressResult HandlePress(HWND window, PressState& state, UINT message, WPARAM wParam, LPARAM lParam);

// The pressed look on or off (BM_SETSTATE), repainting when it changes.
void SetPushed(HWND window, PressState& state, bool pushed);

// The pressed and focus bits of the BM_GETSTATE word; a checkbox adds its mark in the
// low bits.
inline LRESULT PressStateBits(const PressState& state, bool focused) {
    return (state.pushed ? 0x0004 : 0) | (focused ? 0x0008 : 0);
}

}  // namespace controls
