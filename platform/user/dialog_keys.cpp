// The dialog manager's keyboard: Tab and the arrows over tab stops and groups, Enter and
// Escape, access keys, and the default push button's border that follows the focus.
#include <cctype>

#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

constexpr LRESULT kPushButton = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

LRESULT DialogCode(HWND control) {
    return control != 0 ? SendMessage(control, WM_GETDLGCODE, 0, 0) : 0;
}

// The control's own visibility: during WM_INITDIALOG the dialog itself is still hidden.
bool Reachable(HWND control) {
    return (GetWindowLong(control, GWL_STYLE) & WS_VISIBLE) != 0 && IsWindowEnabled(control);
}

DWORD StyleOf(HWND control) {
    return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}

int IndexOf(const std::vector<HWND>& children, HWND control) {
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == control) return static_cast<int>(i);
    return -1;
}

// The letter after a single "&" in `text`, lowered; 0 when there is none.
char AccessKeyOf(const char* text) {
    for (size_t i = 0; text[i] != '\0' && text[i + 1] != '\0'; ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// The next control after `from` (in template order, wrapping) whose access key is `key`.
HWND FindAccessKey(HWND dialog, HWND from, char key) {
    Window* d = Find(dialog);
    if (d == nullptr || key == 0) return 0;
    const std::vector<HWND> children = d->children;
    int n = static_cast<int>(children.size());
    int start = IndexOf(children, from);
    for (int step = 1; step <= n; ++step) {
        HWND c = children[static_cast<size_t>(((start + step) % n + n) % n)];
        if (!Reachable(c)) continue;
        LRESULT code = DialogCode(c);
        if ((code & (DLGC_BUTTON | kPushButton | DLGC_STATIC)) == 0) continue;
        if ((code & DLGC_STATIC) != 0 && (StyleOf(c) & SS_NOPREFIX) != 0) continue;
        char text[256];
        GetWindowText(c, text, sizeof text);
        if (AccessKeyOf(text) == key) return c;
    }
    return 0;
}

// What an access key does: a button or checkbox is clicked (and takes the focus), a
// label hands the focus to the next tab stop after it.
void ActOnAccessKey(HWND dialog, HWND control) {
    LRESULT code = DialogCode(control);
    if ((code & DLGC_STATIC) != 0) {
        Window* d = Find(dialog);
        const std::vector<HWND> children = d->children;
        int n = static_cast<int>(children.size());
        int start = IndexOf(children, control);
        for (int step = 1; step < n; ++step) {
            HWND c = children[static_cast<size_t>((start + step) % n)];
            if (Reachable(c) && (StyleOf(c) & WS_TABSTOP) != 0) {
                DialogMoveFocus(c);
                return;
            }
        }
        return;
    }
    DialogMoveFocus(control);
    if ((code & (DLGC_BUTTON | kPushButton)) != 0 && GetFocus() == control) {
        // The control clicks itself, as it does for Space.
        SendMessage(control, WM_KEYDOWN, VK_SPACE, 1);
        if (IsWindow(control)) SendMessage(control, WM_KEYUP, VK_SPACE, 0xC0000001);
    }
}

void SendCommand(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control, BN_CLICKED));
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Window* d = Find(dialog);
    if (d == nullptr) return 0;
    const std::vector<HWND>& children = d->children;
    int n = static_cast<int>(children.size());
    if (n == 0) return 0;
    int start = IndexOf(children, control);
    if (start < 0) start = previous ? 0 : n - 1;  // so that the first step lands on an end
    int dir = previous ? -1 : 1;
    for (int step = 1; step <= n; ++step) {
        HWND c = children[static_cast<size_t>(((start + dir * step) % n + n) % n)];
        if (Reachable(c) && (StyleOf(c) & WS_TABSTOP) != 0) return c;
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    Window* d = Find(dialog);
    if (d == nullptr) return 0;
    const std::vector<HWND>& children = d->children;
    int n = static_cast<int>(children.size());
    int at = IndexOf(children, control);
    if (at < 0) return 0;
    // A group runs from a WS_GROUP control to the control before the next one.
    int first = at;
    while (first > 0 && (StyleOf(children[static_cast<size_t>(first)]) & WS_GROUP) == 0) --first;
    int last = at;
    while (last + 1 < n && (StyleOf(children[static_cast<size_t>(last + 1)]) & WS_GROUP) == 0)
        ++last;
    int size = last - first + 1;
    int dir = previous ? -1 : 1;
    for (int step = 1; step < size; ++step) {
        int i = first + (((at - first) + dir * step) % size + size) % size;
        HWND c = children[static_cast<size_t>(i)];
        if (Reachable(c) && (DialogCode(c) & DLGC_STATIC) == 0) return c;
    }
    return control;
}

namespace user_internal {

void DialogMoveFocus(HWND control) {
    SetFocus(control);
    if (GetFocus() == control && (DialogCode(control) & DLGC_HASSETSEL) != 0) {
        // Typing then replaces the whole text.
        SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    }
}

void UpdateDefaultButton(HWND dialog, HWND focus) {
    Window* d = Find(dialog);
    if (d == nullptr || !d->isDialog) return;
    bool focusIsPush = (DialogCode(focus) & kPushButton) != 0;
    int defaultId = d->dialog.defaultId;
    const std::vector<HWND> children = d->children;
    for (HWND c : children) {
        LRESULT code = DialogCode(c);
        if ((code & kPushButton) == 0) continue;
        bool wanted = focusIsPush ? c == focus : GetDlgCtrlID(c) == static_cast<WORD>(defaultId);
        bool has = (code & DLGC_DEFPUSHBUTTON) != 0;
        if (wanted != has)
            SendMessage(c, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

// A key going down in a running dialog; answers true when the dialog manager took it.
bool DialogKeyDown(HWND dialog, UINT key, bool alt) {
    Window* d = Find(dialog);
    if (d == nullptr) return false;
    HWND focus = GetFocus();
    if (focus != 0 && TopLevelOf(focus) != dialog) return false;
    HWND control = focus == dialog ? 0 : focus;
    LRESULT code = DialogCode(control);
    if ((code & DLGC_WANTALLKEYS) != 0) return false;

    if (alt) {
        if (key == VK_F4) {
            if ((d->style & WS_SYSMENU) != 0) SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
        bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
        if (!letter) return false;
        HWND target =
            FindAccessKey(dialog, control, static_cast<char>(std::tolower(static_cast<int>(key))));
        if (target != 0) ActOnAccessKey(dialog, target);
        return true;
    }

    switch (key) {
        case VK_TAB: {
            if ((code & DLGC_WANTTAB) != 0) return false;
            bool back = GetKeyState(VK_SHIFT) < 0;
            HWND next = GetNextDlgTabItem(dialog, control, back ? TRUE : FALSE);
            if (next != 0) DialogMoveFocus(next);
            return true;
        }
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: {
            if ((code & DLGC_WANTARROWS) != 0 || control == 0) return false;
            bool back = key == VK_LEFT || key == VK_UP;
            HWND next = GetNextDlgGroupItem(dialog, control, back ? TRUE : FALSE);
            if (next != 0 && next != control) DialogMoveFocus(next);
            return true;
        }
        case VK_RETURN: {
            HWND button = control;
            int id = GetDlgCtrlID(control);
            if ((code & kPushButton) == 0) {
                id = d->dialog.defaultId;
                button = GetDlgItem(dialog, id);
            }
            if (button != 0 && !IsWindowEnabled(button)) return true;
            SendCommand(dialog, id, button);
            return true;
        }
        case VK_ESCAPE: {
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            if (cancel != 0 && !IsWindowEnabled(cancel)) return true;
            SendCommand(dialog, IDCANCEL, cancel);
            return true;
        }
        default:
            return false;
    }
}

// A character typed in a running dialog; answers true when it was an access key.
bool DialogChar(HWND dialog, BYTE ch) {
    HWND focus = GetFocus();
    if (focus != 0 && TopLevelOf(focus) != dialog) return false;
    HWND control = focus == dialog ? 0 : focus;
    if ((DialogCode(control) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) != 0) return false;
    HWND target = FindAccessKey(dialog, control, static_cast<char>(std::tolower(ch)));
    if (target == 0) return false;
    ActOnAccessKey(dialog, target);
    return true;
}

}  // namespace user_internal
