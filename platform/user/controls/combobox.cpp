// The "COMBOBOX" class, drop-down list kind: a selection field with a drop button, and a
// list of items (sorted or in the program's order) that drops down below the field. While
// dropped, the control grows to its full template height and stands above its siblings,
// so that the list paints over the controls below it and takes their clicks.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_base.h"
#include "platform/user/controls/controls.h"
#include "platform/user/controls/look3d.h"
#include "platform/user/user.h"

namespace {

using namespace controls;

// Items beyond this are refused with CB_ERRSPACE.
constexpr int kMaxItems = 1024;

struct Combo {
    std::vector<std::string> items;
    int sel = -1;  // the selection, -1 for none
    bool dropped = false;
    int hot = -1;  // the highlighted item while dropped
    int top = 0;   // the first item shown in the list
    bool focused = false;
    bool tracking = false;  // a press went down on the field or the list and is held
    int fullHeight = 0;     // the template's height: field and dropped list
    int fieldHeight = 0;
    int itemHeight = 0;

    int Count() const { return static_cast<int>(items.size()); }
};

// ---- Geometry ----

void Measure(HWND window, Combo& c) {
    const HDC hdc = CreateCompatibleDC(0);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    DeleteDC(hdc);
    c.itemHeight = std::max(1, tm.tmHeight);
    // Two-pixel border and a pixel of space above and below the text, twice.
    c.fieldHeight = c.itemHeight + 8;
    RECT client;
    GetClientRect(window, &client);
    c.fullHeight = std::max<int>(client.bottom, c.fieldHeight + c.itemHeight + 2);
}

// Items the list can show at once, at its full height.
int Rows(const Combo& c) {
    return std::max(1, (c.fullHeight - c.fieldHeight - 2) / c.itemHeight);
}
// The dropped list is no taller than its items need.
int ShownRows(const Combo& c) {
    return std::min(Rows(c), std::max(1, c.Count()));
}
int DroppedHeight(const Combo& c) {
    return c.fieldHeight + ShownRows(c) * c.itemHeight + 2;
}
int ButtonWidth(const Combo& c) {
    return c.fieldHeight - 4;
}

bool HasScrollBar(HWND window, const Combo& c) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    return (style & WS_VSCROLL) != 0 && c.Count() > Rows(c);
}

struct ListGeometry {
    RECT list;    // the dropped list with its outline
    RECT items;   // where the items stand
    RECT scroll;  // the scroll bar, empty when there is none
};

ListGeometry ListOf(HWND window, const Combo& c) {
    RECT client;
    GetClientRect(window, &client);
    ListGeometry g{};
    g.list = RECT{0, c.fieldHeight, client.right, c.fieldHeight + ShownRows(c) * c.itemHeight + 2};
    g.items = RECT{1, g.list.top + 1, client.right - 1, g.list.bottom - 1};
    if (HasScrollBar(window, c)) {
        g.scroll = RECT{g.items.right - ButtonWidth(c), g.items.top, g.items.right, g.items.bottom};
        g.items.right = g.scroll.left;
    }
    return g;
}

// The item under a point of the list, -1 when none.
int ItemAt(const Combo& c, const ListGeometry& g, POINT p) {
    if (!PtInRect(&g.items, p)) {
        return -1;
    }
    const int index = c.top + (p.y - g.items.top) / c.itemHeight;
    return index < c.Count() ? index : -1;
}

void EnsureVisible(Combo& c, int index) {
    const int rows = ShownRows(c);
    if (index >= 0) {
        if (index < c.top) {
            c.top = index;
        } else if (index >= c.top + rows) {
            c.top = index - rows + 1;
        }
    }
    c.top = std::clamp(c.top, 0, std::max(0, c.Count() - rows));
}

// Where the control stands in its parent, and how wide it is.
RECT PlaceInParent(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    POINT corner{r.left, r.top};
    ScreenToClient(GetParent(window), &corner);
    return RECT{corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
}

// ---- Selection and the dropped state ----

void Repaint(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

// The window record holds the selected item's text, so that the window's text is the
// selection wherever it is read.
void StoreSelectionText(HWND window, const Combo& c) {
    const char* text = c.sel >= 0 ? c.items[static_cast<size_t>(c.sel)].c_str() : "";
    DefWindowProc(window, WM_SETTEXT, 0, TextParam(text));
}

void SetSelection(HWND window, Combo& c, int index) {
    if (c.sel != index) {
        c.sel = index;
        StoreSelectionText(window, c);
        Repaint(window);
    }
}

void Open(HWND window, Combo& c) {
    if (c.dropped) {
        return;
    }
    NotifyParent(window, CBN_DROPDOWN);
    c.dropped = true;
    c.hot = c.sel;
    c.top = 0;
    EnsureVisible(c, c.hot);
    const RECT place = PlaceInParent(window);
    MoveWindow(window, place.left, place.top, place.right - place.left, DroppedHeight(c), TRUE);
    BringWindowToTop(window);
    SetCapture(window);
    Repaint(window);
}

// Keeps a dropped list as tall as its items need when items come or go while it shows.
void FitDropped(HWND window, const Combo& c) {
    if (!c.dropped) {
        return;
    }
    const RECT place = PlaceInParent(window);
    if (place.bottom - place.top != DroppedHeight(c)) {
        MoveWindow(window, place.left, place.top, place.right - place.left, DroppedHeight(c), TRUE);
    }
}

// Closes the list; with `keep`, the highlighted item becomes the selection.
void Close(HWND window, Combo& c, bool keep) {
    if (!c.dropped) {
        return;
    }
    c.dropped = false;
    c.tracking = false;
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    const RECT place = PlaceInParent(window);
    MoveWindow(window, place.left, place.top, place.right - place.left, c.fieldHeight, FALSE);
    // What the list covered is the parent's and its other controls' to paint again.
    const RECT uncovered{place.left, place.top + c.fieldHeight, place.right, place.bottom};
    InvalidateRect(GetParent(window), &uncovered, TRUE);
    Repaint(window);
    const bool changed = keep && c.hot >= 0 && c.hot != c.sel;
    if (changed) {
        SetSelection(window, c, c.hot);
    }
    NotifyParent(window, CBN_CLOSEUP);
    if (changed) {
        NotifyParent(window, CBN_SELCHANGE);
    }
}

// The user moves to `index`: while dropped the highlight goes there; while closed the
// selection does, and the parent hears of it.
void UserMoveTo(HWND window, Combo& c, int index) {
    if (index < 0 || index >= c.Count()) {
        return;
    }
    if (c.dropped) {
        if (c.hot != index) {
            c.hot = index;
            EnsureVisible(c, index);
            Repaint(window);
        }
        return;
    }
    if (index != c.sel) {
        SetSelection(window, c, index);
        NotifyParent(window, CBN_SELCHANGE);
    }
}

// ---- Items ----

int FoldCase(unsigned char ch) {
    return (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch;
}

int CompareNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int d =
            FoldCase(static_cast<unsigned char>(a[i])) - FoldCase(static_cast<unsigned char>(b[i]));
        if (d != 0) {
            return d;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool StartsWithNoCase(const std::string& item, const char* prefix) {
    for (size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= item.size() || FoldCase(static_cast<unsigned char>(item[i])) !=
                                    FoldCase(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

LRESULT InsertAt(HWND window, Combo& c, int index, const char* text) {
    if (c.Count() >= kMaxItems) {
        return CB_ERRSPACE;
    }
    try {
        c.items.insert(c.items.begin() + index, std::string(text != nullptr ? text : ""));
    } catch (const std::bad_alloc&) {
        return CB_ERRSPACE;
    }
    // The selection and the highlight stay on their items.
    if (c.sel >= index) {
        ++c.sel;
    }
    if (c.hot >= index) {
        ++c.hot;
    }
    FitDropped(window, c);
    Repaint(window);
    return index;
}

LRESULT AddString(HWND window, Combo& c, const char* text) {
    const std::string item = text != nullptr ? text : "";
    int index = c.Count();
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    if (style & CBS_SORT) {
        // After every item that does not sort later, so equal items keep their order.
        const auto at = std::upper_bound(
            c.items.begin(), c.items.end(), item,
            [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
        index = static_cast<int>(at - c.items.begin());
    }
    return InsertAt(window, c, index, item.c_str());
}

LRESULT DeleteString(HWND window, Combo& c, int index) {
    if (index < 0 || index >= c.Count()) {
        return CB_ERR;
    }
    c.items.erase(c.items.begin() + index);
    if (c.sel == index) {
        c.sel = -1;
        StoreSelectionText(window, c);
    } else if (c.sel > index) {
        --c.sel;
    }
    if (c.hot == index) {
        c.hot = -1;
    } else if (c.hot > index) {
        --c.hot;
    }
    EnsureVisible(c, -1);
    FitDropped(window, c);
    Repaint(window);
    return c.Count();
}

// The first item after `after` (wrapping, -1 for the start) that begins with `prefix`.
int FindPrefix(const Combo& c, int after, const char* prefix) {
    const int n = c.Count();
    if (after < -1 || after >= n) {
        after = -1;
    }
    for (int k = 1; k <= n; ++k) {
        const int i = (after + k) % n;
        if (StartsWithNoCase(c.items[static_cast<size_t>(i)], prefix)) {
            return i;
        }
    }
    return -1;
}

// ---- Painting ----

void PaintList(HWND window, HDC hdc, HBRUSH brush, const Combo& c) {
    const ListGeometry g = ListOf(window, c);
    FrameRect(hdc, &g.list, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(hdc, &g.items, brush);
    const int rows = ShownRows(c);
    for (int r = 0; r < rows; ++r) {
        const int index = c.top + r;
        if (index >= c.Count()) {
            break;
        }
        const std::string& item = c.items[static_cast<size_t>(index)];
        RECT row{g.items.left, g.items.top + r * c.itemHeight, g.items.right,
                 g.items.top + (r + 1) * c.itemHeight};
        RECT text{row.left + 2, row.top, row.right, row.bottom};
        DrawText(hdc, item.c_str(), static_cast<int>(item.size()), &text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (index == c.hot) {
            PatBlt(hdc, row.left, row.top, row.right - row.left, row.bottom - row.top, DSTINVERT);
        }
    }
    if (IsRectEmpty(&g.scroll)) {
        return;
    }
    // The scroll bar: arrows at both ends, the thumb in the track between them.
    const HBRUSH face = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    const bool look3d = Has3dLook(window);
    const int arrow = g.scroll.right - g.scroll.left;
    FillRect(hdc, &g.scroll, face);
    RECT up{g.scroll.left, g.scroll.top, g.scroll.right, g.scroll.top + arrow};
    RECT down{g.scroll.left, g.scroll.bottom - arrow, g.scroll.right, g.scroll.bottom};
    DrawUpArrow(hdc, DrawButtonFace(hdc, up, face, false, look3d));
    DrawDownArrow(hdc, DrawButtonFace(hdc, down, face, false, look3d));
    const int track = down.top - up.bottom;
    const int span = c.Count() - rows;
    const int thumb = std::max(arrow / 2, track * rows / std::max(1, c.Count()));
    if (track > thumb && span > 0) {
        const int y = up.bottom + (track - thumb) * c.top / span;
        RECT t{g.scroll.left, y, g.scroll.right, y + thumb};
        DrawButtonFace(hdc, t, face, false, look3d);
    }
}

void Paint(HWND window, const Combo& c) {
    PaintScope paint(window);
    if (!IsWindowVisible(window)) {
        return;
    }
    const HDC hdc = paint.hdc();
    const HBRUSH brush = AskControlColour(window, hdc, CTLCOLOR_LISTBOX);
    RECT field{0, 0, 0, c.fieldHeight};
    RECT client;
    GetClientRect(window, &client);
    field.right = client.right;
    FillRect(hdc, &field, brush);
    const bool look3d = Has3dLook(window);
    const RECT inside = look3d ? DrawSunkenField(hdc, field) : DrawFlatBorder(hdc, field);

    const RECT button{inside.right - ButtonWidth(c), inside.top, inside.right, inside.bottom};
    DrawDownArrow(hdc,
                  DrawButtonFace(hdc, button, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)),
                                 c.dropped, look3d));

    SetTextLook(window, hdc);
    RECT selection{inside.left + 1, inside.top + 1, button.left - 1, inside.bottom - 1};
    if (c.sel >= 0) {
        const std::string& item = c.items[static_cast<size_t>(c.sel)];
        RECT text{selection.left + 1, selection.top, selection.right, selection.bottom};
        DrawText(hdc, item.c_str(), static_cast<int>(item.size()), &text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (c.focused && !c.dropped && selection.right > selection.left) {
        PatBlt(hdc, selection.left, selection.top, selection.right - selection.left,
               selection.bottom - selection.top, DSTINVERT);
        DrawFocusRect(hdc, &selection);
    }
    if (c.dropped) {
        PaintList(window, hdc, brush, c);
    }
}

// ---- Input ----

void ScrollBarPress(HWND window, Combo& c, const ListGeometry& g, POINT p) {
    const int arrow = g.scroll.right - g.scroll.left;
    const int rows = ShownRows(c);
    int top = c.top;
    if (p.y < g.scroll.top + arrow) {
        --top;
    } else if (p.y >= g.scroll.bottom - arrow) {
        ++top;
    } else {
        // A press in the track pages towards it.
        const int track = g.scroll.bottom - g.scroll.top - 2 * arrow;
        const int thumbMid = g.scroll.top + arrow + track * c.top / std::max(1, c.Count() - rows);
        top += p.y < thumbMid ? -(rows - 1) : rows - 1;
    }
    top = std::clamp(top, 0, std::max(0, c.Count() - rows));
    if (top != c.top) {
        c.top = top;
        Repaint(window);
    }
}

void MouseDown(HWND window, Combo& c, POINT p) {
    if (!c.dropped) {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window)) {
            return;
        }
        if (GetFocus() != window) {
            SetFocus(window);
        }
        if (p.y >= 0 && p.y < c.fieldHeight) {
            Open(window, c);
            c.tracking = true;
        }
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    const ListGeometry g = ListOf(window, c);
    if (!PtInRect(&client, p) || p.y < c.fieldHeight) {
        // A press outside, or on the field again, closes the list without a choice.
        Close(window, c, false);
    } else if (PtInRect(&g.scroll, p)) {
        ScrollBarPress(window, c, g, p);
    } else if (PtInRect(&g.items, p)) {
        c.tracking = true;
        UserMoveTo(window, c, ItemAt(c, g, p));
    }
}

void MouseMove(HWND window, Combo& c, POINT p) {
    if (c.dropped && c.tracking) {
        UserMoveTo(window, c, ItemAt(c, ListOf(window, c), p));
    }
}

void MouseUp(HWND window, Combo& c, POINT p) {
    if (!c.dropped || !c.tracking) {
        return;
    }
    c.tracking = false;
    const int index = ItemAt(c, ListOf(window, c), p);
    if (index >= 0) {
        c.hot = index;
        Close(window, c, true);
    }
}

void KeyDown(HWND window, Combo& c, UINT key, bool alt) {
    if (alt) {
        if (key == VK_DOWN || key == VK_UP) {
            c.dropped ? Close(window, c, true) : Open(window, c);
        }
        return;
    }
    const int current = c.dropped ? c.hot : c.sel;
    const int last = c.Count() - 1;
    const int page = std::max(1, ShownRows(c) - 1);
    switch (key) {
        case VK_F4:
            c.dropped ? Close(window, c, true) : Open(window, c);
            return;
        case VK_RETURN:
        case VK_TAB:
            Close(window, c, true);
            return;
        case VK_ESCAPE:
            Close(window, c, false);
            return;
        case VK_UP:
            UserMoveTo(window, c, current < 0 ? 0 : std::max(0, current - 1));
            return;
        case VK_DOWN:
            UserMoveTo(window, c, current < 0 ? 0 : std::min(last, current + 1));
            return;
        case VK_HOME:
            UserMoveTo(window, c, 0);
            return;
        case VK_END:
            UserMoveTo(window, c, last);
            return;
        case VK_PRIOR:
            UserMoveTo(window, c, current < 0 ? 0 : std::max(0, current - page));
            return;
        case VK_NEXT:
            UserMoveTo(window, c, current < 0 ? 0 : std::min(last, current + page));
            return;
        default:
            return;
    }
}

void Char(HWND window, Combo& c, BYTE ch) {
    if (ch < 0x20 || ch == 0x7F) {
        return;
    }
    const char prefix[2] = {static_cast<char>(ch), '\0'};
    UserMoveTo(window, c, FindPrefix(c, c.dropped ? c.hot : c.sel, prefix));
}

int IndexParam(WPARAM wParam) {
    return static_cast<int16_t>(wParam);
}

}  // namespace

LRESULT ComboBoxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        auto* c = static_cast<Combo*>(GetWindowData(window));
        if (c != nullptr && c->dropped && GetCapture() == window) {
            ReleaseCapture();
        }
        FreeData<Combo>(window);
        return DefWindowProc(window, message, wParam, lParam);
    }
    Combo& c = DataOf<Combo>(window);
    if (c.fieldHeight == 0) {
        Measure(window, c);
    }
    switch (message) {
        case WM_CREATE: {
            // The template's height includes the dropped list; closed, only the field shows.
            const RECT place = PlaceInParent(window);
            MoveWindow(window, place.left, place.top, place.right - place.left, c.fieldHeight,
                       FALSE);
            return DefWindowProc(window, message, wParam, lParam);
        }
        case WM_PAINT:
            Paint(window, c);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole control
        case WM_GETDLGCODE:
            // Letters pick items; while the list is down every key is the list's, so that
            // Enter and Escape close it instead of reaching the dialog.
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (c.dropped ? DLGC_WANTALLKEYS : 0);
        case WM_SETFOCUS:
            c.focused = true;
            Repaint(window);
            NotifyParent(window, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            c.focused = false;
            Close(window, c, false);
            Repaint(window);
            NotifyParent(window, CBN_KILLFOCUS);
            return 0;
        case WM_CANCELMODE:
            Close(window, c, false);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            MouseDown(window, c, MousePoint(lParam));
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(window, c, MousePoint(lParam));
            return 0;
        case WM_LBUTTONUP:
            MouseUp(window, c, MousePoint(lParam));
            return 0;
        case WM_KEYDOWN:
            KeyDown(window, c, wParam, (lParam & KF_ALTDOWN_LPARAM) != 0 || KeyHeld(VK_MENU));
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_DOWN || wParam == VK_UP) {
                KeyDown(window, c, wParam, true);
                return 0;
            }
            return DefWindowProc(window, message, wParam, lParam);
        case WM_CHAR:
            Char(window, c, static_cast<BYTE>(wParam));
            return 0;
        case WM_SETTEXT:
            return CB_ERR;  // a drop-down list's text is its selection
        case WM_GETTEXT: {
            if (wParam == 0 || lParam == 0) {
                return 0;
            }
            const std::string empty;
            const std::string& text = c.sel >= 0 ? c.items[static_cast<size_t>(c.sel)] : empty;
            const int count = std::min(static_cast<int>(text.size()), static_cast<int>(wParam) - 1);
            std::copy_n(text.data(), count, TextFromParam(lParam));
            TextFromParam(lParam)[count] = '\0';
            return count;
        }
        case WM_GETTEXTLENGTH:
            return c.sel >= 0 ? static_cast<LRESULT>(c.items[static_cast<size_t>(c.sel)].size())
                              : 0;
        case WM_ENABLE:
            if (wParam == 0) {
                Close(window, c, false);
            }
            Repaint(window);
            return DefWindowProc(window, message, wParam, lParam);

        case CB_ADDSTRING:
            return AddString(window, c, TextFromParam(lParam));
        case CB_INSERTSTRING: {
            const int index = IndexParam(wParam);
            if (index < -1 || index > c.Count()) {
                return CB_ERR;
            }
            return InsertAt(window, c, index == -1 ? c.Count() : index, TextFromParam(lParam));
        }
        case CB_DELETESTRING:
            return DeleteString(window, c, IndexParam(wParam));
        case CB_GETCOUNT:
            return c.Count();
        case CB_GETLBTEXT: {
            const int index = IndexParam(wParam);
            if (index < 0 || index >= c.Count() || lParam == 0) {
                return CB_ERR;
            }
            const std::string& item = c.items[static_cast<size_t>(index)];
            std::copy(item.begin(), item.end(), TextFromParam(lParam));
            TextFromParam(lParam)[item.size()] = '\0';
            return static_cast<LRESULT>(item.size());
        }
        case CB_GETLBTEXTLEN: {
            const int index = IndexParam(wParam);
            if (index < 0 || index >= c.Count()) {
                return CB_ERR;
            }
            return static_cast<LRESULT>(c.items[static_cast<size_t>(index)].size());
        }
        case CB_RESETCONTENT:
            c.items.clear();
            c.hot = -1;
            c.top = 0;
            SetSelection(window, c, -1);
            FitDropped(window, c);
            Repaint(window);
            return CB_OKAY;
        case CB_SETCURSEL: {
            // The program's choice: no notification. -1 clears, and answers CB_ERR as there
            // is then no selection; a bad index changes nothing.
            const int index = IndexParam(wParam);
            if (index < -1 || index >= c.Count()) {
                return CB_ERR;
            }
            SetSelection(window, c, index);
            if (c.dropped) {
                c.hot = index;
                EnsureVisible(c, index);
            }
            return index == -1 ? CB_ERR : index;
        }
        case CB_GETCURSEL:
            return c.sel >= 0 ? c.sel : CB_ERR;
        case CB_SHOWDROPDOWN:
            wParam ? Open(window, c) : Close(window, c, false);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return c.dropped ? TRUE : FALSE;
        case CB_FINDSTRING:
        case CB_SELECTSTRING: {
            if (lParam == 0) {
                return CB_ERR;
            }
            const int found = FindPrefix(c, IndexParam(wParam), TextFromParam(lParam));
            if (found < 0) {
                return CB_ERR;
            }
            if (message == CB_SELECTSTRING) {
                SetSelection(window, c, found);
            }
            return found;
        }
        case CB_GETEDITSEL:
        case CB_LIMITTEXT:
        case CB_SETEDITSEL:
            return CB_ERR;  // a drop-down list has no edit field
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}
