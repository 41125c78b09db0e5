// Pressing a button-like control (see press.h).
#include "platform/user/controls/press.h"

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_base.h"

namespace controls {

// Only a real change marks the window for repainting, so a stream of mouse moves inside a held
// button costs no extra paints. The mouseDown and spaceDown flags stay untouched: changing the
// look alone neither starts nor ends a press.
void SetPushed(HWND window, PressState& state, bool pushed) {
    if (state.pushed != pushed) {
        state.pushed = pushed;
        InvalidateRect(window, nullptr, FALSE);
    }
}

namespace {
// The right and bottom edges count as outside: in a client area 50 pixels wide, x = 49 is inside
// and x = 50 is not.
bool Inside(HWND window, LPARAM lParam) {
    RECT client;
    GetClientRect(window, &client);
    return PtInRect(&client, MousePoint(lParam)) != FALSE;
}
}  // namespace

PressResult HandlePress(HWND window, PressState& state, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A hidden or disabled control swallows the click before it can take the focus or the
            // capture.
            if (!IsWindowVisible(window) || !IsWindowEnabled(window)) {
                return PressResult::Handled;
            }
            if (GetFocus() != window) {
                SetFocus(window);
            }
            // With the capture held, moves and the release still arrive here when the mouse has
            // left the control.
            SetCapture(window);
            state.mouseDown = true;
            SetPushed(window, state, true);
            return PressResult::Handled;
        case WM_MOUSEMOVE:
            if (state.mouseDown) {
                // Dragging out and back only toggles the look; mouseDown stays set until the
                // release or a cancel.
                SetPushed(window, state, Inside(window, lParam));
            }
            return PressResult::Handled;
        case WM_LBUTTONUP: {
            if (!state.mouseDown) {
                return PressResult::Handled;
            }
            const bool inside = Inside(window, lParam);
            // Cleared before the capture is released, so a message handled during that call finds
            // no press in progress.
            state.mouseDown = false;
            if (GetCapture() == window) {
                ReleaseCapture();
            }
            SetPushed(window, state, false);
            return inside ? PressResult::Clicked : PressResult::Handled;
        }
        case WM_KEYDOWN:
            if (wParam != VK_SPACE) {
                return PressResult::NotMine;
            }
            // Auto-repeat sends more downs; only the first one pushes.
            if (!state.mouseDown && !state.spaceDown) {
                state.spaceDown = true;
                SetPushed(window, state, true);
            }
            return PressResult::Handled;
        case WM_KEYUP:
            if (wParam != VK_SPACE) {
                return PressResult::NotMine;
            }
            // A key up without a down accepted here, such as Space struck during a mouse press,
            // gives no click.
            if (!state.spaceDown) {
                return PressResult::Handled;
            }
            state.spaceDown = false;
            SetPushed(window, state, false);
            return PressResult::Clicked;
        case WM_KILLFOCUS:
        case WM_CANCELMODE:
            // Losing the focus in the middle of a press abandons it without a click.
            state.spaceDown = false;
            if (state.mouseDown) {
                state.mouseDown = false;
                if (GetCapture() == window) {
                    ReleaseCapture();
                }
            }
            SetPushed(window, state, false);
            // NotMine lets the caller still do its own work for the lost focus.
            return message == WM_CANCELMODE ? PressResult::Handled : PressResult::NotMine;
        default:
            return PressResult::NotMine;
    }
}

}  // namespace controls
