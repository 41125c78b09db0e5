// Modal dialogs from templates: creation in dialog units, the dialog's window procedure
// and the dialog manager's default answers, and the helpers that reach controls by id.
#include <algorithm>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

// Four horizontal units make one base width and eight vertical units one base height. The division
// drops the fraction: with a base width of 6, 5 units give 30 / 4 = 7 pixels.
int UnitsToX(int units, SIZE base) {
    return units * base.cx / 4;
}
int UnitsToY(int units, SIZE base) {
    return units * base.cy / 8;
}

// Builds the dialog and every control of the template; 0 when any of them fails, and
// then nothing of it is left.
HWND CreateDialogWindows(HINSTANCE instance, const DialogTemplate& t, HWND owner) {
    EnsureStandardClasses();
    display::Display* d = Screen();
    if (d == nullptr) return 0;
    SIZE base = GetDialogFontBaseUnits();
    int width = UnitsToX(t.cx, base);
    int height = UnitsToY(t.cy, base);
    POINT at{UnitsToX(t.x, base), UnitsToY(t.y, base)};
    // A template's position counts from the owner's client area unless it asks for the
    // screen's.
    if (owner != 0 && (t.style & DS_ABSALIGN) == 0) ClientToScreen(owner, &at);
    // The template's size is that of the client area, so the frame's margins are added to it: a
    // width of 300 with margins of 1 on both sides makes a window 302 wide.
    display::FrameMetrics f = d->Frame(HasCaption(t.style));

    const char* className = t.className != nullptr ? t.className : kDialogClassName;
    const ClassRecord* windowClass = FindClass(className);
    if (windowClass == nullptr) return 0;
    // WS_VISIBLE is held back so that the dialog stays hidden until RunDialogTemplate has sent
    // WM_INITDIALOG.
    HWND dialog =
        CreateWindow(className, t.caption != nullptr ? t.caption : "",
                     (t.style & ~(WS_VISIBLE | WS_CHILD)), at.x, at.y, width + f.left + f.right,
                     height + f.top + f.bottom, owner, 0, instance, nullptr);
    if (dialog == 0) return 0;
    Window* w = Find(dialog);
    // The dialog procedure itself is stored later, by RunDialogTemplate, so it sees none of the
    // messages sent while the controls are being made.
    w->isDialog = true;
    // A program's own dialog class answers with DefDlgProc; the dialog procedure still
    // comes first, as it does in the standard class.
    if (w->proc == DefDlgProc) w->proc = DialogWindowProc;
    if (w->extra.size() < DLGWINDOWEXTRA) w->extra.resize(DLGWINDOWEXTRA, 0);

    for (const DialogItemTemplate& item : t.items) {
        HWND control =
            CreateWindow(item.className, item.text != nullptr ? item.text : "",
                         item.style | WS_CHILD, UnitsToX(item.x, base), UnitsToY(item.y, base),
                         UnitsToX(item.cx, base), UnitsToY(item.cy, base), dialog,
                         static_cast<HMENU>(static_cast<WORD>(item.id)), instance, nullptr);
        if (control == 0) {
            DestroyWindow(dialog);
            return 0;
        }
        // The first control that reports itself as the default push button replaces IDOK. Once
        // defaultId holds another id, later candidates are ignored.
        if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0 &&
            Find(dialog)->dialog.defaultId == IDOK) {
            Find(dialog)->dialog.defaultId = static_cast<WORD>(item.id);
        }
    }
    return dialog;
}

}  // namespace

namespace user_internal {

// A nonzero answer from the dialog procedure is final and becomes the message's result; zero
// passes the message on to DefDlgProc.
LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(dialog);
    DLGPROC proc = w != nullptr && w->isDialog ? w->dialog.proc : nullptr;
    if (proc != nullptr) {
        BOOL answer = proc(dialog, message, wParam, lParam);
        if (answer != 0) return answer;
    }
    return DefDlgProc(dialog, message, wParam, lParam);
}

// The innermost modal loop; defined with the loop.
int RunModalLoop(HWND dialog);

int RunDialogTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC dialogProc,
                      LPARAM initParam) {
    // The top-level window is the one to disable, and the one whose client area the position
    // counts from.
    owner = TopLevelOf(owner);
    HWND dialog = CreateDialogWindows(instance, t, owner);
    if (dialog == 0) return -1;
    // Remembered before WM_INITDIALOG can move the focus, so that it can be given back at the end.
    HWND focusBefore = GetFocus();
    Find(dialog)->dialog.proc = dialogProc;

    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    // A nonzero answer asks for the focus on the first tab stop; zero leaves it where the dialog
    // procedure put it.
    if (SendMessage(dialog, WM_INITDIALOG, first, initParam) != 0 && IsWindow(first) &&
        !Find(dialog)->dialog.ended) {
        DialogMoveFocus(first);
    }
    // Looked up again because the handler may have destroyed the dialog. If it only called
    // EndDialog, the dialog is never shown, the loop is skipped and the stored result is still
    // returned.
    Window* w = Find(dialog);
    if (w == nullptr) return -1;
    bool ownerDisabled = false;
    if (!w->dialog.ended) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        // Keys must not reach the owner's controls while the dialog runs.
        HWND now = GetFocus();
        if (now == 0 || TopLevelOf(now) != dialog) SetFocus(dialog);
        // An owner that was already disabled is left alone, and ownerDisabled keeps it from being
        // enabled at the end.
        if (owner != 0 && IsWindowEnabled(owner)) {
            EnableWindow(owner, FALSE);
            ownerDisabled = true;
        }
        RunModalLoop(dialog);
    }
    w = Find(dialog);
    int result = w != nullptr ? w->dialog.result : -1;
    // The owner is enabled before the dialog goes, so that it is the one to take over.
    if (ownerDisabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    DestroyWindow(dialog);
    if (owner != 0 && IsWindow(owner)) SetActiveWindow(owner);
    // The old focus is restored only if its top-level window can take input; otherwise the owner
    // gets the focus, provided no window has it.
    if (IsWindow(focusBefore) && IsWindowEnabled(TopLevelOf(focusBefore))) {
        SetFocus(focusBefore);
    } else if (GetFocus() == 0 && owner != 0 && IsWindow(owner)) {
        SetFocus(owner);
    }
    return result;
}

}  // namespace user_internal

int DialogBox(HINSTANCE instance, UINT templateId, HWND owner, DLGPROC dialogProc) {
    const DialogTemplate* t = FindDialogTemplate(instance, templateId);
    if (t == nullptr) return -1;
    return RunDialogTemplate(instance, *t, owner, dialogProc, 0);
}

// Only records the result and marks the dialog as ended. The window lives on until
// RunDialogTemplate destroys it, so a handler may keep using its controls after this call. A
// second call overwrites the result.
BOOL EndDialog(HWND dialog, int result) {
    Window* w = Find(dialog);
    if (w == nullptr || !w->isDialog) return FALSE;
    w->dialog.ended = true;
    w->dialog.result = result;
    return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(dialog);
    if (w == nullptr) return 0;
    switch (message) {
        case WM_ERASEBKGND: {
            HDC hdc = static_cast<HDC>(wParam);
            // The dialog is asked through its own window procedure first, so the dialog procedure
            // can supply the brush; the default colour is the fallback for 0.
            auto brush = static_cast<HBRUSH>(
                SendMessage(dialog, WM_CTLCOLOR, hdc, MAKELONG(dialog, CTLCOLOR_DLG)));
            if (brush == 0)
                brush = static_cast<HBRUSH>(
                    DefWindowProc(dialog, WM_CTLCOLOR, hdc, MAKELONG(dialog, CTLCOLOR_DLG)));
            RECT client;
            GetClientRect(dialog, &client);
            FillRect(hdc, &client, brush);
            return 1;
        }
        // Closing is turned into a Cancel command and ends nothing by itself. A disabled Cancel
        // button blocks it, while a dialog without such a button still gets the command, with 0 as
        // the control.
        case WM_CLOSE: {
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            if (cancel != 0 && !IsWindowEnabled(cancel)) return 0;
            SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(cancel, BN_CLICKED));
            return 0;
        }
        case WM_NEXTDLGCTL: {
            // A nonzero lParam means wParam is the window to focus; otherwise wParam gives the
            // direction, nonzero for the previous tab stop.
            HWND target = lParam != 0 ? static_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
            if (target != 0) DialogMoveFocus(target);
            return 0;
        }
        case WM_GETDLGCODE:
            return 0;
        default:
            return DefWindowProc(dialog, message, wParam, lParam);
    }
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* w = Find(dialog);
    if (w == nullptr) return 0;
    // Cut to 16 bits just as at creation, so an id of -1 matches as 65535. With duplicate ids, the
    // first child in the list wins.
    auto wanted = static_cast<WORD>(id);
    for (HWND child : w->children) {
        Window* c = Find(child);
        if (c != nullptr && c->id == wanted) return child;
    }
    return 0;
}

// An answer of 0 can mean either an unknown window or an id of 0.
int GetDlgCtrlID(HWND window) {
    Window* w = Find(window);
    return w != nullptr ? w->id : 0;
}

void SetDlgItemText(HWND dialog, int id, const char* text) {
    SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    HWND control = GetDlgItem(dialog, id);
    if (control == 0) {
        // A missing control leaves an empty string, so the caller never reads an unset buffer.
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(control, buffer, size);
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

// Each edge is converted by itself, so rounding can alter a size: with a base width of 6, edges 3
// and 6 become 4 and 9, a width of 5, while 3 units alone give 4.
void MapDialogRect(HWND, RECT* rect) {
    if (rect == nullptr) return;
    SIZE base = GetDialogFontBaseUnits();
    rect->left = UnitsToX(rect->left, base);
    rect->right = UnitsToX(rect->right, base);
    rect->top = UnitsToY(rect->top, base);
    rect->bottom = UnitsToY(rect->bottom, base);
}
