// The "EDIT" class, single line: text with a caret and an inverted selection, scrolled
// sideways to keep the caret in view; the keys, typing, pasting and the mouse press that
// a one-line field takes; a limit on what the user types or pastes.
#include <algorithm>
#include <string>

#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_base.h"
#include "platform/user/controls/controls.h"
#include "platform/user/controls/look3d.h"
#include "platform/user/user.h"

namespace {

using namespace controls;

constexpr int kDefaultLimit = 30000;
constexpr int kTextMargin = 1;  // between the border and the text

struct Edit {
    std::string text;
    int limit = kDefaultLimit;
    int anchor = 0;  // the end of the selection that stays put
    int caret = 0;   // the insertion point, the end of the selection that moves
    int scroll = 0;  // pixels of text hidden left of the text area
    bool focused = false;
    bool dragging = false;

    int SelStart() const { return std::min(anchor, caret); }
    int SelEnd() const { return std::max(anchor, caret); }
    int Length() const { return static_cast<int>(text.size()); }
};

// Where the text goes inside the control.
struct Layout {
    RECT inside;  // within the border
    int textLeft;
    int textRight;
};

Layout LayoutOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    int border = 0;
    if (Has3dLook(window)) {
        border = 2;
    } else if (style & WS_BORDER) {
        border = 1;
    }
    Layout l{};
    l.inside = RECT{client.left + border, client.top + border, client.right - border,
                    client.bottom - border};
    l.textLeft = l.inside.left + kTextMargin;
    l.textRight = std::max(l.textLeft, l.inside.right - kTextMargin);
    return l;
}

int Width(HDC hdc, const std::string& text, int count) {
    SIZE size{};
    GetTextExtentPoint(hdc, text.data(), count, &size);
    return size.cx;
}

// The character boundary nearest to `x` (control coordinates).
int IndexAt(HWND window, const Edit& e, int x) {
    const Layout l = LayoutOf(window);
    const int target = x - l.textLeft + e.scroll;
    const HDC hdc = CreateCompatibleDC(0);
    // Prefix widths only grow, so the first boundary at or past the target is found by
    // halving; the one before it may be nearer.
    int low = 0, high = e.Length();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (Width(hdc, e.text, mid) < target) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    int index = low;
    if (index > 0 && target - Width(hdc, e.text, index - 1) < Width(hdc, e.text, index) - target) {
        --index;
    }
    DeleteDC(hdc);
    return index;
}

// Keeps the caret inside the text area, and no more text hidden on the left than the
// caret needs.
void ScrollToCaret(HDC hdc, const Layout& l, Edit& e) {
    const int visible = l.textRight - l.textLeft;
    const int caretX = Width(hdc, e.text, e.caret);
    if (caretX - e.scroll > visible - 1) {
        e.scroll = caretX - visible + 1;
    }
    if (caretX < e.scroll) {
        e.scroll = caretX;
    }
    const int total = Width(hdc, e.text, e.Length());
    if (e.scroll > 0 && total - e.scroll < visible - 1) {
        e.scroll = std::max(0, total - visible + 1);
    }
}

void Paint(HWND window, Edit& e) {
    PaintScope paint(window);
    if (!IsWindowVisible(window)) {
        return;
    }
    const HDC hdc = paint.hdc();
    const HBRUSH brush = AskControlColour(window, hdc, CTLCOLOR_EDIT);
    RECT client;
    GetClientRect(window, &client);
    FillRect(hdc, &client, brush);

    const Layout l = LayoutOf(window);
    ScrollToCaret(hdc, l, e);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    const int top = l.inside.top + std::max(0, (l.inside.bottom - l.inside.top - tm.tmHeight) / 2);
    const int origin = l.textLeft - e.scroll;

    SetTextLook(window, hdc);
    TextOut(hdc, origin, top, e.text.data(), e.Length());
    if (e.focused && e.anchor != e.caret) {
        const int from = std::max(l.textLeft, origin + Width(hdc, e.text, e.SelStart()));
        const int to = std::min(l.textRight, origin + Width(hdc, e.text, e.SelEnd()));
        if (to > from) {
            PatBlt(hdc, from, top, to - from, tm.tmHeight, DSTINVERT);
        }
    }
    // Text scrolled out of the text area is painted over with the ground again.
    RECT strip{l.inside.left, l.inside.top, l.textLeft, l.inside.bottom};
    FillRect(hdc, &strip, brush);
    strip = RECT{l.textRight, l.inside.top, l.inside.right, l.inside.bottom};
    FillRect(hdc, &strip, brush);
    if (e.focused) {
        const int x = origin + Width(hdc, e.text, e.caret);
        if (x >= l.textLeft && x < l.textRight) {
            PatBlt(hdc, x, top, 1, tm.tmHeight, DSTINVERT);
        }
    }

    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    if (Has3dLook(window)) {
        DrawSunkenField(hdc, client);
    } else if (style & WS_BORDER) {
        DrawFlatBorder(hdc, client);
    }
}

void Changed(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

// The window record keeps the text too, so that whoever reads it there sees what the
// edit holds.
void StoreText(HWND window, const Edit& e) {
    DefWindowProc(window, WM_SETTEXT, 0, TextParam(e.text.c_str()));
}

// Replaces the selection with `insert` and puts the caret after it.
void ReplaceSelection(HWND window, Edit& e, const std::string& insert) {
    const int start = e.SelStart();
    e.text.replace(static_cast<size_t>(start), static_cast<size_t>(e.SelEnd() - start), insert);
    e.anchor = e.caret = start + static_cast<int>(insert.size());
    StoreText(window, e);
    Changed(window);
}

// What a paste or a replacement may bring into a one-line field: the first line, without
// control characters, cut to what the limit leaves room for.
std::string Insertable(const std::string& source, const Edit& e) {
    std::string out;
    const int room = e.limit - (e.Length() - (e.SelEnd() - e.SelStart()));
    for (const char c : source) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\r' || u == '\n') {
            break;
        }
        if (u < 0x20 || u == 0x7F) {
            continue;
        }
        if (static_cast<int>(out.size()) >= room) {
            break;
        }
        out.push_back(c);
    }
    return out;
}

void Paste(HWND window, Edit& e) {
    display::Display* screen = display::CurrentDisplay();
    if (screen == nullptr) {
        return;
    }
    const std::string insert = Insertable(screen->ClipboardText(), e);
    if (insert.empty()) {
        return;
    }
    ReplaceSelection(window, e, insert);
    NotifyParent(window, EN_CHANGE);
}

void MoveCaret(HWND window, Edit& e, int to, bool extend) {
    to = std::clamp(to, 0, e.Length());
    if (to == e.caret && (extend || e.anchor == e.caret)) {
        return;
    }
    e.caret = to;
    if (!extend) {
        e.anchor = to;
    }
    Changed(window);
}

// Deletes the selection, or when there is none the character before (backward) or after
// the caret. Answers whether anything went.
bool Delete(HWND window, Edit& e, bool backward) {
    if (e.anchor == e.caret) {
        if (backward && e.caret > 0) {
            e.anchor = e.caret - 1;
        } else if (!backward && e.caret < e.Length()) {
            e.anchor = e.caret + 1;
        } else {
            return false;
        }
    }
    ReplaceSelection(window, e, std::string());
    return true;
}

LRESULT KeyDown(HWND window, Edit& e, UINT key) {
    const bool shift = KeyHeld(VK_SHIFT);
    const bool ctrl = KeyHeld(VK_CONTROL);
    switch (key) {
        case VK_LEFT:
            if (!shift && e.anchor != e.caret) {
                MoveCaret(window, e, e.SelStart(), false);
            } else {
                MoveCaret(window, e, e.caret - 1, shift);
            }
            return 0;
        case VK_RIGHT:
            if (!shift && e.anchor != e.caret) {
                MoveCaret(window, e, e.SelEnd(), false);
            } else {
                MoveCaret(window, e, e.caret + 1, shift);
            }
            return 0;
        case VK_HOME:
            MoveCaret(window, e, 0, shift);
            return 0;
        case VK_END:
            MoveCaret(window, e, e.Length(), shift);
            return 0;
        case VK_BACK:
        case VK_DELETE:
            if (Delete(window, e, key == VK_BACK)) {
                NotifyParent(window, EN_CHANGE);
            }
            return 0;
        case VK_INSERT:
            if (shift && !ctrl) {
                Paste(window, e);
            }
            return 0;
        case 'V':
            if (ctrl && !shift) {
                Paste(window, e);
            }
            return 0;
        default:
            return 0;
    }
}

void Char(HWND window, Edit& e, BYTE ch) {
    // Control characters (Backspace's among them, which the key itself handles) insert
    // nothing; nor does a letter typed with Ctrl alone, which is a shortcut.
    if (ch < 0x20 || ch == 0x7F || (KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU))) {
        return;
    }
    if (e.Length() - (e.SelEnd() - e.SelStart()) + 1 > e.limit) {
        MessageBeep(0);
        return;
    }
    ReplaceSelection(window, e, std::string(1, static_cast<char>(ch)));
    NotifyParent(window, EN_CHANGE);
}

void SetText(HWND window, Edit& e, const char* text) {
    e.text = text != nullptr ? text : "";
    e.anchor = e.caret = 0;
    e.scroll = 0;
    Changed(window);
}

}  // namespace

LRESULT EditWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        FreeData<Edit>(window);
        return DefWindowProc(window, message, wParam, lParam);
    }
    Edit& e = DataOf<Edit>(window);
    switch (message) {
        case WM_CREATE: {
            // The template's text is in the window record already.
            const auto length = static_cast<int>(DefWindowProc(window, WM_GETTEXTLENGTH, 0, 0));
            std::string initial(static_cast<size_t>(std::max(0, length)) + 1, '\0');
            const LRESULT got = DefWindowProc(
                window, WM_GETTEXT, static_cast<WPARAM>(initial.size()), TextParam(initial.data()));
            initial.resize(static_cast<size_t>(std::max<LRESULT>(0, got)));
            SetText(window, e, initial.c_str());
            return DefWindowProc(window, message, wParam, lParam);
        }
        case WM_PAINT:
            Paint(window, e);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole control
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        case WM_SETTEXT:
            // The program's own text is not held to the user's limit.
            SetText(window, e, TextFromParam(lParam));
            StoreText(window, e);
            return TRUE;
        case WM_GETTEXT: {
            if (wParam == 0 || lParam == 0) {
                return 0;
            }
            const int count = std::min(e.Length(), static_cast<int>(wParam) - 1);
            char* out = TextFromParam(lParam);
            std::copy_n(e.text.data(), count, out);
            out[count] = '\0';
            return count;
        }
        case WM_GETTEXTLENGTH:
            return e.Length();
        case EM_LIMITTEXT:
            e.limit = wParam == 0 ? kDefaultLimit : static_cast<int>(wParam);
            return 0;
        case EM_GETSEL:
            return MAKELONG(static_cast<WORD>(e.SelStart()), static_cast<WORD>(e.SelEnd()));
        case EM_SETSEL: {
            // -1 (0xFFFF) as either end means the end of the text.
            const auto end = [&](WORD w) {
                return w == 0xFFFF ? e.Length() : std::min<int>(w, e.Length());
            };
            e.anchor = end(LOWORD(lParam));
            e.caret = end(HIWORD(lParam));
            Changed(window);
            return 0;
        }
        case EM_REPLACESEL:
            ReplaceSelection(window, e,
                             Insertable(TextFromParam(lParam) ? TextFromParam(lParam) : "", e));
            return 0;
        case WM_PASTE:
            Paste(window, e);
            return 0;
        case WM_KEYDOWN:
            return KeyDown(window, e, wParam);
        case WM_CHAR:
            Char(window, e, static_cast<BYTE>(wParam));
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            e.focused = message == WM_SETFOCUS;
            if (!e.focused && e.dragging) {
                e.dragging = false;
                if (GetCapture() == window) {
                    ReleaseCapture();
                }
            }
            Changed(window);
            NotifyParent(window, e.focused ? EN_SETFOCUS : EN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (!IsWindowVisible(window) || !IsWindowEnabled(window)) {
                return 0;
            }
            if (GetFocus() != window) {
                SetFocus(window);
            }
            MoveCaret(window, e, IndexAt(window, e, MousePoint(lParam).x), KeyHeld(VK_SHIFT));
            e.dragging = true;
            SetCapture(window);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (e.dragging) {
                MoveCaret(window, e, IndexAt(window, e, MousePoint(lParam).x), true);
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_CANCELMODE:
            if (e.dragging) {
                e.dragging = false;
                if (GetCapture() == window) {
                    ReleaseCapture();
                }
            }
            return 0;
        case WM_ENABLE:
            Changed(window);
            return DefWindowProc(window, message, wParam, lParam);
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}
