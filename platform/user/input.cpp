// The display's input turned into messages: the mouse to the window under the pointer
// (or the capture), keys through the dialog manager to the focus.
#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

// Packs x into the low word and y into the high word. With the mouse captured, a position can lie
// left of or above the target, so x = -5 travels as 0xFFFB and reads back as -5 when the word is
// taken as signed.
LPARAM PointParam(POINT p) {
    return MAKELONG(static_cast<WORD>(static_cast<int16_t>(p.x)),
                    static_cast<WORD>(static_cast<int16_t>(p.y)));
}

// Goes through screen coordinates because a capturing window may belong to another surface than
// the event. With the surface's origin at (100,50), an event at (30,20) is (130,70) on screen, and
// (20,10) in a target whose origin is (110,60). A capture also skips the disabled check and the
// hit test.
void Mouse(const display::InputEvent& e) {
    HWND top = TopLevelOfSurface(e.surface);
    Window* t = Find(top);
    if (t == nullptr) return;
    const POINT topOrigin = GeometryOf(*t).originOnScreen;
    const POINT screen{e.x + topOrigin.x, e.y + topOrigin.y};
    HWND target = GetCapture();
    if (target == 0) {
        // The owner of a running modal dialog takes no input.
        if ((t->style & WS_DISABLED) != 0) return;
        target = HitTestEnabled(top, screen);
        if (target == 0) return;
    }
    Window* w = Find(target);
    if (w == nullptr) return;
    const POINT origin = GeometryOf(*w).originOnScreen;
    const POINT client{screen.x - origin.x, screen.y - origin.y};
    switch (e.kind) {
        case display::EventKind::MouseDown: {
            SetKeyDown(VK_LBUTTON, true);
            // A child takes the focus unless it answers as a static; a static or a top-level
            // window only makes its top-level window active.
            if (!IsTopLevel(*w) && w->parent != 0 &&
                (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) == 0) {
                SetFocus(target);
            } else {
                SetActiveWindow(target);
            }
            // The messages sent above run handlers that may destroy the target, so it is checked
            // again and `w` is not used after them.
            if (IsWindow(target)) SendMessage(target, WM_LBUTTONDOWN, 0x0001, PointParam(client));
            break;
        }
        case display::EventKind::MouseUp:
            SetKeyDown(VK_LBUTTON, false);
            SendMessage(target, WM_LBUTTONUP, 0, PointParam(client));
            break;
        default:
            SendMessage(target, WM_MOUSEMOVE, GetKeyState(VK_LBUTTON) < 0 ? 0x0001 : 0,
                        PointParam(client));
            break;
    }
}

// Keys of a top-level window that takes no input (a modal dialog's owner) are dropped.
bool KeyAllowed(const display::InputEvent& e) {
    // An event that names no surface has no owner to check and passes.
    if (e.surface < 0) return true;
    HWND top = TopLevelOfSurface(e.surface);
    return top == 0 || IsWindowEnabled(top);
}

HWND KeyTarget(HWND dialog) {
    HWND focus = GetFocus();
    return focus != 0 ? focus : dialog;
}

}  // namespace

namespace user_internal {

void ProcessInput(HWND dialog, const display::InputEvent& e) {
    // Set before dispatch, since handlers ask GetKeyState; Tab reads VK_SHIFT there to choose its
    // direction.
    SetModifierState(e.shift, e.ctrl, e.alt);
    switch (e.kind) {
        case display::EventKind::MouseDown:
        case display::EventKind::MouseUp:
        case display::EventKind::MouseMove:
            Mouse(e);
            break;
        case display::EventKind::KeyDown: {
            if (!KeyAllowed(e)) return;
            SetKeyDown(e.key, true);
            // A key the dialog manager takes sends no key-down message, but its release still goes
            // to whatever has the focus by then.
            if (DialogKeyDown(dialog, e.key, e.alt)) return;
            LPARAM data = 1 | (e.alt ? KF_ALTDOWN_LPARAM : 0);
            SendMessage(KeyTarget(dialog), e.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, e.key, data);
            break;
        }
        case display::EventKind::KeyUp: {
            // Recorded before the check, so a key released over a disabled window does not stay
            // down in GetKeyState.
            SetKeyDown(e.key, false);
            if (!KeyAllowed(e)) return;
            LPARAM data = static_cast<LPARAM>(0xC0000001u) | (e.alt ? KF_ALTDOWN_LPARAM : 0);
            SendMessage(KeyTarget(dialog), e.alt ? WM_SYSKEYUP : WM_KEYUP, e.key, data);
            break;
        }
        case display::EventKind::Char: {
            // Control characters travel as their keys; Alt and Ctrl chords are keys too.
            if (!KeyAllowed(e) || e.ch < 0x20 || e.ch == 0x7F || e.alt || e.ctrl) return;
            if (DialogChar(dialog, e.ch)) return;
            SendMessage(KeyTarget(dialog), WM_CHAR, e.ch, 1);
            break;
        }
        case display::EventKind::CloseRequest: {
            HWND top = TopLevelOfSurface(e.surface);
            if (top != 0 && IsWindowEnabled(top)) SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
        case display::EventKind::Expose: {
            HWND top = TopLevelOfSurface(e.surface);
            if (top != 0) InvalidateRect(top, &e.rect, TRUE);
            break;
        }
        default:
            break;
    }
}

}  // namespace user_internal
