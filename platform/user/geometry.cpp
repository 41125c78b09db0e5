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

const Window::Geometry& WorkOutGeometry(Window& w) {
    Window::Geometry g;
    POINT own{w.rect.left, w.rect.top};
    const bool visible = (w.style & WS_VISIBLE) != 0;
    if (IsTopLevel(w)) {
        g.originOnScreen = own;
        g.visibleInSurface = RECT{0, 0, w.pixels.width, w.pixels.height};
        g.shown = visible;
    } else if (Window* p = Find(w.parent)) {
        const Window::Geometry& pg = GeometryOf(*p);
        g.shown = visible && pg.shown;
        g.originInSurface = POINT{pg.originInSurface.x + own.x, pg.originInSurface.y + own.y};
        g.originOnScreen = POINT{pg.originOnScreen.x + own.x, pg.originOnScreen.y + own.y};
        Intersect(g.visibleInSurface, Offset(w.rect, pg.originInSurface), pg.visibleInSurface);
    } else {
        // A child cut off from its parent shows nowhere.
        g.originInSurface = own;
        g.originOnScreen = own;
    }
    g.at = layoutGeneration;
    w.geometry = g;
    return w.geometry;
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
        if (resized) {
            display::SizeSurfacePixels(*Screen(), w->surface, w->pixels, client.right - client.left,
                                       client.bottom - client.top);
        }
        LayoutChanged();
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

// Cells of at least 16 pixels, as many as a dialog needs to keep each cell's list short,
// and no more than this many, so that a big window's grid stays small.
constexpr int kMinCellShift = 4;
constexpr int kMaxCells = 1024;

// Out of line: it runs once a layout, the lookup that calls it on every click.
[[gnu::noinline]] void BuildHitIndex(Window& w) {
    Window::HitIndex& index = w.hit;
    index.children.clear();
    for (auto it = w.zorder.rbegin(); it != w.zorder.rend(); ++it) {
        const Window* c = Find(*it);
        if (c == nullptr || (c->style & WS_VISIBLE) == 0) continue;
        index.children.push_back(Window::HitChild{c->rect, c->self});
    }
    const int width = w.rect.right - w.rect.left;
    const int height = w.rect.bottom - w.rect.top;
    index.cellShift = kMinCellShift;
    auto cellsAlong = [&index](int length) {
        return (length + (1 << index.cellShift) - 1) >> index.cellShift;
    };
    while (cellsAlong(width) * cellsAlong(height) > kMaxCells) ++index.cellShift;
    index.columns = cellsAlong(width);
    index.rows = cellsAlong(height);
    const int cells = index.columns * index.rows;
    // Each child counted into the cells it reaches, the counts summed into where each
    // cell's list ends, and the children dealt out from the last, each list filling from
    // its end: every list ends up in hit order and every end has moved back to its start.
    // Only the client area can be hit, so a child is cut to it.
    const RECT client{0, 0, width, height};
    auto forEachCell = [&index, &client](const RECT& r, auto visit) {
        RECT inside;
        if (!Intersect(inside, r, client)) return;
        const int shift = index.cellShift;
        for (int y = inside.top >> shift; y <= (inside.bottom - 1) >> shift; ++y)
            for (int x = inside.left >> shift; x <= (inside.right - 1) >> shift; ++x)
                visit(y * index.columns + x);
    };
    index.cellStart.assign(static_cast<size_t>(cells) + 1, 0);
    for (const Window::HitChild& c : index.children)
        forEachCell(c.rect, [&index](int cell) { ++index.cellStart[cell]; });
    for (int cell = 1; cell <= cells; ++cell) index.cellStart[cell] += index.cellStart[cell - 1];
    index.cellItems.resize(index.cellStart[cells]);
    for (size_t i = index.children.size(); i-- > 0;)
        forEachCell(index.children[i].rect, [&index, i](int cell) {
            index.cellItems[--index.cellStart[cell]] = static_cast<uint8_t>(i);
        });
    index.at = layoutGeneration;
}

// The deepest visible window under `point` (client coordinates of `w`, inside its client
// area) in the tree of `w`; later siblings first since they lie on top. Disabled windows
// let the press through to what lies under them; whether a window is enabled is read from
// its record, since enabling it changes no layout.
HWND HitTestAt(Window* w, POINT point, bool enabledOnly) {
    for (;;) {
        if (w->zorder.empty()) return w->self;
        if (w->hit.at != layoutGeneration) BuildHitIndex(*w);
        const Window::HitIndex& index = w->hit;
        const int column = point.x >> index.cellShift;
        const int row = point.y >> index.cellShift;
        if (point.x < 0 || point.y < 0 || column >= index.columns || row >= index.rows)
            return w->self;
        const int cell = row * index.columns + column;
        Window* under = nullptr;
        for (uint32_t i = index.cellStart[cell]; i < index.cellStart[cell + 1]; ++i) {
            const Window::HitChild& c = index.children[index.cellItems[i]];
            if (!Contains(c.rect, point)) continue;
            Window* child = Find(c.window);
            if (child == nullptr || (enabledOnly && (child->style & WS_DISABLED) != 0)) continue;
            under = child;
            point = POINT{point.x - c.rect.left, point.y - c.rect.top};
            break;
        }
        if (under == nullptr) return w->self;
        w = under;
    }
}

HWND HitTest(HWND top, POINT screenPoint, bool enabledOnly) {
    Window* w = Find(top);
    if (w == nullptr || (w->style & WS_VISIBLE) == 0) return 0;
    if (enabledOnly && (w->style & WS_DISABLED) != 0) return 0;
    if (!Contains(w->rect, screenPoint)) return 0;
    POINT inSurface{screenPoint.x - w->rect.left, screenPoint.y - w->rect.top};
    return HitTestAt(w, inSurface, enabledOnly);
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
