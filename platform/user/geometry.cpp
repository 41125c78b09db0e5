// Where windows are: rectangles, coordinate conversions, moving, hit testing and the
// screen's metrics.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/window_table.h"

namespace user_internal {

display::Display* Screen() {
    return display::CurrentDisplay();
}

bool HasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

POINT ClientOriginOnScreen(HWND window) {
    POINT p{0, 0};
    for (Window* w = Find(window); w != nullptr; w = Find(w->parent)) {
        p.x += w->rect.left;
        p.y += w->rect.top;
        if (IsTopLevel(*w)) break;
    }
    return p;
}

POINT ClientOriginInSurface(HWND window) {
    POINT p{0, 0};
    for (Window* w = Find(window); w != nullptr && !IsTopLevel(*w); w = Find(w->parent)) {
        p.x += w->rect.left;
        p.y += w->rect.top;
    }
    return p;
}

RECT VisibleInSurface(HWND window) {
    Window* w = Find(window);
    if (w == nullptr) return RECT{};
    if (IsTopLevel(*w)) return RECT{0, 0, w->pixels.width, w->pixels.height};
    RECT parentArea = VisibleInSurface(w->parent);
    RECT out{};
    if (!Intersect(out, Offset(w->rect, ClientOriginInSurface(w->parent)), parentArea))
        out = RECT{};
    return out;
}

}  // namespace user_internal

using namespace user_internal;

void GetClientRect(HWND window, RECT* rect) {
    Window* w = Find(window);
    if (rect == nullptr) return;
    if (w == nullptr) {
        *rect = RECT{};
        return;
    }
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
}

void GetWindowRect(HWND window, RECT* rect) {
    Window* w = Find(window);
    if (rect == nullptr) return;
    if (w == nullptr) {
        *rect = RECT{};
        return;
    }
    POINT origin = ClientOriginOnScreen(window);
    *rect = RECT{origin.x, origin.y, origin.x + w->rect.right - w->rect.left,
                 origin.y + w->rect.bottom - w->rect.top};
    if (IsTopLevel(*w) && Screen() != nullptr) {
        display::FrameMetrics f = Screen()->Frame(HasCaption(w->style));
        rect->left -= f.left;
        rect->top -= f.top;
        rect->right += f.right;
        rect->bottom += f.bottom;
    }
}

void ScreenToClient(HWND window, POINT* point) {
    if (point == nullptr || Find(window) == nullptr) return;
    POINT origin = ClientOriginOnScreen(window);
    point->x -= origin.x;
    point->y -= origin.y;
}

void ClientToScreen(HWND window, POINT* point) {
    if (point == nullptr || Find(window) == nullptr) return;
    POINT origin = ClientOriginOnScreen(window);
    point->x += origin.x;
    point->y += origin.y;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    Window* w = Find(window);
    if (w == nullptr) return FALSE;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (IsTopLevel(*w)) {
        display::FrameMetrics f = Screen()->Frame(HasCaption(w->style));
        RECT client{x + f.left, y + f.top, std::max(x + f.left, x + width - f.right),
                    std::max(y + f.top, y + height - f.bottom)};
        bool resized = client.right - client.left != w->pixels.width ||
                       client.bottom - client.top != w->pixels.height;
        w->rect = client;
        LayoutChanged();
        if (resized) w->pixels.Resize(client.right - client.left, client.bottom - client.top);
        Screen()->PlaceSurface(w->surface, client.left, client.top, w->pixels.width,
                               w->pixels.height);
        // The surface keeps its pixels across a move; a new size has none yet.
        if (resized || repaint) InvalidateRect(window, nullptr, TRUE);
    } else {
        bool visible = (w->style & WS_VISIBLE) != 0;
        if (repaint && visible) InvalidateInSurface(window, VisibleInSurface(window), true);
        w = Find(window);
        if (w == nullptr) return FALSE;
        w->rect = RECT{x, y, x + width, y + height};
        LayoutChanged();
        if (repaint && visible) InvalidateInSurface(window, VisibleInSurface(window), true);
    }
    SendMessage(window, WM_MOVE, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
    SendMessage(window, WM_SIZE, 0, MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
    return TRUE;
}

void BringWindowToTop(HWND window) {
    Window* w = Find(window);
    if (w == nullptr) return;
    if (IsTopLevel(*w)) {
        RaiseTopLevel(window);
        return;
    }
    Window* p = Find(w->parent);
    auto& z = p->zorder;
    z.erase(std::remove(z.begin(), z.end(), window), z.end());
    z.push_back(window);
    LayoutChanged();
    if ((w->style & WS_VISIBLE) != 0) InvalidateRect(window, nullptr, TRUE);
}

namespace {

// The deepest visible window under `point` (surface coordinates) in the tree of `w`,
// whose client origin in the surface is `origin`; later siblings first since they lie on
// top. Disabled windows let the press through to what lies under them.
HWND HitTestAt(const Window& w, POINT point, POINT origin, bool enabledOnly) {
    for (auto it = w.zorder.rbegin(); it != w.zorder.rend(); ++it) {
        const Window* c = Find(*it);
        if (c == nullptr || (c->style & WS_VISIBLE) == 0) continue;
        if (enabledOnly && (c->style & WS_DISABLED) != 0) continue;
        RECT own = Offset(c->rect, origin);
        if (!Contains(own, point)) continue;
        return HitTestAt(*c, point, POINT{own.left, own.top}, enabledOnly);
    }
    return w.self;
}

HWND HitTest(HWND top, POINT screenPoint, bool enabledOnly) {
    Window* w = Find(top);
    if (w == nullptr || (w->style & WS_VISIBLE) == 0) return 0;
    if (enabledOnly && (w->style & WS_DISABLED) != 0) return 0;
    if (!PtInRect(&w->rect, screenPoint)) return 0;
    POINT inSurface{screenPoint.x - w->rect.left, screenPoint.y - w->rect.top};
    return HitTestAt(*w, inSurface, POINT{0, 0}, enabledOnly);
}

}  // namespace

namespace user_internal {
HWND HitTestEnabled(HWND top, POINT screenPoint) {
    return HitTest(top, screenPoint, true);
}
}  // namespace user_internal

HWND WindowFromPoint(POINT screenPoint) {
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        HWND hit = HitTest(*it, screenPoint, false);
        if (hit != 0) return hit;
    }
    return 0;
}

int GetSystemMetrics(int index) {
    display::Display* d = Screen();
    if (d == nullptr) return 0;
    switch (index) {
        case SM_CXSCREEN:
            return d->ScreenSize().cx;
        case SM_CYSCREEN:
            return d->ScreenSize().cy;
        case SM_CXBORDER:
            return d->Frame(false).left;
        case SM_CYBORDER:
            return d->Frame(false).top;
        case SM_CYCAPTION:
            return d->Frame(true).top - d->Frame(false).top;
        case SM_CXDLGFRAME:
            return d->Frame(true).left;
        case SM_CYDLGFRAME:
            return d->Frame(true).bottom;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}
