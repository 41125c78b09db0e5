// Creating and destroying windows, and the parts of a window record that programs read
// and change: relations, text, styles, extra bytes and the data slot.
#include <algorithm>
#include <cstring>

#include "platform/ctl3d/ctl3d.h"
#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

void Unlink(std::vector<HWND>& list, HWND window) {
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

}  // namespace

HWND CreateWindow(const char* className, const char* text, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU idOrMenu, HINSTANCE instance, void* param) {
    const ClassRecord* windowClass = FindClass(className);
    if (windowClass == nullptr) return 0;
    bool child = (style & WS_CHILD) != 0;
    if (child && Find(parent) == nullptr) return 0;
    if (!child && Screen() == nullptr) return 0;

    HWND window = Allocate();
    if (window == 0) return 0;
    Window* w = Find(window);
    w->proc = windowClass->proc;
    w->background = windowClass->background;
    w->instance = instance;
    w->style = style;
    w->text = text != nullptr ? text : "";
    w->extra.assign(static_cast<size_t>(windowClass->cbWndExtra), 0);
    w->look3d = Ctl3dActive();
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (child) {
        w->id = idOrMenu;
        w->parent = parent;
        w->rect = RECT{x, y, x + width, y + height};
        Window* p = Find(parent);
        p->children.push_back(window);
        p->zorder.push_back(window);
    } else {
        // A top-level window is placed by its outer rectangle; it keeps its client area.
        Window* o = Find(parent);
        w->owner = o != nullptr ? TopLevelOf(parent) : 0;
        display::FrameMetrics f = Screen()->Frame(HasCaption(style));
        w->rect = RECT{x + f.left, y + f.top, std::max(x + f.left, x + width - f.right),
                       std::max(y + f.top, y + height - f.bottom)};
        Window* ownerWindow = Find(w->owner);
        w->surface = Screen()->CreateSurface(ownerWindow != nullptr ? ownerWindow->surface : -1);
        display::SizeSurfacePixels(*Screen(), w->surface, w->pixels, w->rect.right - w->rect.left,
                                   w->rect.bottom - w->rect.top);
        Screen()->PlaceSurface(w->surface, w->rect.left, w->rect.top, w->pixels.width,
                               w->pixels.height);
        Screen()->SetSurfaceTitle(w->surface, w->text.c_str());
        AddTopLevel(window);
    }
    w->style &= ~WS_VISIBLE;  // shown below, once it has answered WM_CREATE
    LayoutChanged();

    if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(param)) == -1) {
        DestroyWindow(window);
        return 0;
    }
    if (Find(window) == nullptr) return 0;
    if ((style & WS_VISIBLE) != 0) ShowWindow(window, SW_SHOWNA);
    return window;
}

BOOL DestroyWindow(HWND window) {
    Window* w = Find(window);
    if (w == nullptr) return FALSE;
    // Owned windows go first, then the window itself hears WM_DESTROY, then its children.
    std::vector<HWND> owned;
    for (HWND top : TopLevelWindows()) {
        Window* t = Find(top);
        if (t != nullptr && t->owner == window) owned.push_back(top);
    }
    for (HWND o : owned) DestroyWindow(o);

    w = Find(window);
    if (w == nullptr) return TRUE;
    bool top = IsTopLevel(*w);
    if (!top && (w->style & WS_VISIBLE) != 0) {
        // The parent shows again where the child stood.
        InvalidateInSurface(window, VisibleInSurface(window), true);
    }
    if (top) {
        // Gone from the screen at once: a message box shown while it hears WM_DESTROY
        // must not paint it again.
        if (w->surfaceShown) Screen()->ShowSurface(w->surface, false);
        w->surfaceShown = false;
        w->style &= ~WS_VISIBLE;
        LayoutChanged();
    }
    ForgetWindow(window);
    SendMessage(window, WM_DESTROY, 0, 0);

    w = Find(window);
    if (w == nullptr) return TRUE;
    std::vector<HWND> children = w->children;
    for (HWND c : children) DestroyWindow(c);

    w = Find(window);
    if (w == nullptr) return TRUE;
    if (top) {
        Screen()->DestroySurface(w->surface);
        RemoveTopLevel(window);
    } else if (Window* p = Find(w->parent)) {
        Unlink(p->children, window);
        Unlink(p->zorder, window);
    }
    Free(window);
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return Find(window) != nullptr ? TRUE : FALSE;
}

bool Has3dLook(HWND window) {
    Window* w = Find(window);
    return w != nullptr && w->look3d;
}

HWND GetParent(HWND window) {
    Window* w = Find(window);
    if (w == nullptr) return 0;
    return IsTopLevel(*w) ? w->owner : w->parent;
}

HWND GetWindow(HWND window, UINT relation) {
    Window* w = Find(window);
    if (w == nullptr) return 0;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return IsTopLevel(*w) ? w->owner : 0;
    const std::vector<HWND>* siblings = &TopLevelWindows();
    if (!IsTopLevel(*w)) siblings = &Find(w->parent)->children;
    if (siblings->empty()) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), window);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings->front();
        case GW_HWNDLAST:
            return siblings->back();
        case GW_HWNDNEXT:
            return (it == siblings->end() || it + 1 == siblings->end()) ? 0 : *(it + 1);
        case GW_HWNDPREV:
            return (it == siblings->end() || it == siblings->begin()) ? 0 : *(it - 1);
        default:
            return 0;
    }
}

void SetWindowText(HWND window, const char* text) {
    SendMessage(window, WM_SETTEXT, 0, TextParam(text != nullptr ? text : ""));
}

int GetWindowText(HWND window, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(window, WM_GETTEXT,
                                        static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) {
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

LONG GetWindowLong(HWND window, int index) {
    Window* w = Find(window);
    if (w == nullptr) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    if (index == GWL_ID) return w->id;
    if (index < 0 || static_cast<size_t>(index) + 4 > w->extra.size()) return 0;
    LONG value;
    std::memcpy(&value, w->extra.data() + index, 4);
    return value;
}

LONG SetWindowLong(HWND window, int index, LONG value) {
    Window* w = Find(window);
    if (w == nullptr) return 0;
    LONG old = GetWindowLong(window, index);
    if (index == GWL_STYLE) {
        w->style = static_cast<DWORD>(value);
        LayoutChanged();
    } else if (index == GWL_ID) {
        w->id = static_cast<WORD>(value);
    } else if (index >= 0 && static_cast<size_t>(index) + 4 <= w->extra.size()) {
        std::memcpy(w->extra.data() + index, &value, 4);
    }
    return old;
}

WORD GetWindowWord(HWND window, int offset) {
    Window* w = Find(window);
    if (w == nullptr) return 0;
    if (offset == GWW_HINSTANCE) return w->instance;
    if (offset == GWL_ID) return w->id;
    if (offset < 0 || static_cast<size_t>(offset) + 2 > w->extra.size()) return 0;
    WORD value;
    std::memcpy(&value, w->extra.data() + offset, 2);
    return value;
}

WORD SetWindowWord(HWND window, int offset, WORD value) {
    Window* w = Find(window);
    if (w == nullptr) return 0;
    WORD old = GetWindowWord(window, offset);
    if (offset == GWL_ID) {
        w->id = value;
    } else if (offset >= 0 && static_cast<size_t>(offset) + 2 <= w->extra.size()) {
        std::memcpy(w->extra.data() + offset, &value, 2);
    }
    return old;
}

void* GetWindowData(HWND window) {
    Window* w = Find(window);
    return w != nullptr ? w->data : nullptr;
}

void SetWindowData(HWND window, void* data) {
    if (Window* w = Find(window)) w->data = data;
}

BOOL IsWindowEnabled(HWND window) {
    Window* w = Find(window);
    return (w != nullptr && (w->style & WS_DISABLED) == 0) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    Window* w = Find(window);
    if (w == nullptr) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0 ? TRUE : FALSE;
    if ((enable != FALSE) == (wasDisabled == FALSE)) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // A control holding the mouse inside a window that now takes no input lets go
        // of its press.
        HWND held = GetCapture();
        if (held != 0 && (held == window || TopLevelOf(held) == window)) {
            SendMessage(held, WM_CANCELMODE, 0, 0);
            ReleaseCapture();
        }
    }
    SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // A control draws itself grayed; a top-level window looks the same either way.
    if (Find(window) != nullptr && !IsTopLevel(*Find(window)))
        InvalidateRect(window, nullptr, TRUE);
    return wasDisabled;
}

BOOL IsWindowVisible(HWND window) {
    Window* w = Find(window);
    return w != nullptr && GeometryOf(*w).shown ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
    Window* w = Find(window);
    if (w == nullptr) return FALSE;
    BOOL wasVisible = (w->style & WS_VISIBLE) != 0 ? TRUE : FALSE;
    bool show = command != SW_HIDE;
    if (show == (wasVisible != FALSE)) return wasVisible;
    if (!show && !IsTopLevel(*w)) InvalidateInSurface(window, VisibleInSurface(window), true);
    if (show) {
        w->style |= WS_VISIBLE;
    } else {
        w->style &= ~WS_VISIBLE;
    }
    LayoutChanged();
    if (IsTopLevel(*w)) {
        // The display shows the surface after its first paint, so a window never appears
        // with pixels it has not drawn yet.
        if (!show && w->surfaceShown) {
            w->surfaceShown = false;
            Screen()->ShowSurface(w->surface, false);
        }
        if (show) {
            RaiseTopLevel(window);
            if (command != SW_SHOWNA) SetActiveWindow(window);
        }
    }
    SendMessage(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (show && Find(window) != nullptr) InvalidateRect(window, nullptr, TRUE);
    return wasVisible;
}
