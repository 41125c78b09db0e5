// Painting: each window keeps its own update rectangle; the modal loop paints every
// top-level window's tree, the window before its children, and presents what changed.
#include <span>

#include "platform/gdi/gdi.h"
#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

void AddToUpdate(Window& w, const RECT& clientRect, bool erase) {
    if (Empty(clientRect)) return;
    Include(w.update, clientRect);
    w.erase = w.erase || erase;
}

// Marks `area` (surface coordinates) invalid in `w` and every visible descendant it
// touches; `origin` is w's client origin in the surface and `visible` the part of the
// surface where w shows. Both are handed down so that no window walks its ancestors.
void MarkTreeAt(Window& w, const RECT& area, bool erase, POINT origin, const RECT& visible) {
    RECT hit;
    if (!Intersect(hit, visible, area)) return;
    AddToUpdate(w, Offset(hit, POINT{-origin.x, -origin.y}), erase);
    for (HWND child : w.zorder) {
        Window* c = Find(child);
        if (c == nullptr || (c->style & WS_VISIBLE) == 0) continue;
        RECT own = Offset(c->rect, origin);
        RECT shown;
        if (!Intersect(shown, own, visible)) continue;
        MarkTreeAt(*c, area, erase, POINT{own.left, own.top}, shown);
    }
}

void MarkTree(HWND window, const RECT& area, bool erase) {
    Window* w = Find(window);
    if (w == nullptr || (w->style & WS_VISIBLE) == 0) return;
    const Window::Geometry& g = GeometryOf(*w);
    MarkTreeAt(*w, area, erase, g.originInSurface, g.visibleInSurface);
}

std::span<const HWND> SiblingsAbove(const Window& c, const Window& parent) {
    const std::vector<HWND>& z = parent.zorder;
    for (size_t i = 0; i < z.size(); ++i)
        if (z[i] == c.self) return std::span<const HWND>(z.data() + i + 1, z.size() - i - 1);
    return {};
}

// Whether any visible sibling above `c` overlaps it; kept until the layout changes, since
// most controls of a dialog lie side by side and the answer is then no.
bool OverlappedFromAbove(Window& c, const Window& parent) {
    if (c.overlapCheckedAt == layoutGeneration) return c.overlappedFromAbove;
    c.overlappedFromAbove = false;
    for (HWND sibling : SiblingsAbove(c, parent)) {
        const Window* s = Find(sibling);
        RECT both;
        if (s != nullptr && (s->style & WS_VISIBLE) != 0 && Intersect(both, s->rect, c.rect)) {
            c.overlappedFromAbove = true;
            break;
        }
    }
    c.overlapCheckedAt = layoutGeneration;
    return c.overlappedFromAbove;
}

HDC MakeWindowDC(HWND window, const RECT& clip) {
    HWND top = TopLevelOf(window);
    Window* t = Find(top);
    if (t == nullptr) return 0;
    if (!IsRectEmpty(&clip)) {
        if (IsRectEmpty(&t->presentDirty)) {
            t->presentDirty = clip;
        } else {
            UnionRect(&t->presentDirty, &t->presentDirty, &clip);
        }
    }
    return CreateSurfaceDC(&t->pixels, ClientOriginInSurface(window), clip);
}

void PaintTree(HWND window) {
    Window* w = Find(window);
    if (w == nullptr || (w->style & WS_VISIBLE) == 0) return;
    if (!IsRectEmpty(&w->update)) {
        RECT before = w->update;
        SendMessage(window, WM_PAINT, 0, 0);
        // A window procedure that paints without BeginPaint would be asked again forever.
        w = Find(window);
        if (w == nullptr) return;
        if (EqualRectangles(w->update, before)) {
            SetRectEmpty(&w->update);
            w->erase = false;
        }
    }
    w = Find(window);
    if (w == nullptr) return;
    // Copied: a paint may raise or destroy a child.
    HWND order[kMaxWindows];
    size_t n = 0;
    for (HWND child : w->zorder) order[n++] = child;
    for (size_t i = 0; i < n; ++i) PaintTree(order[i]);
}

}  // namespace

namespace user_internal {

bool EqualRectangles(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void InvalidateInSurface(HWND window, const RECT& surfaceRect, bool erase) {
    MarkTree(TopLevelOf(window), surfaceRect, erase);
}

void PaintAllWindows() {
    HWND tops[kMaxWindows];
    size_t n = 0;
    for (HWND top : TopLevelWindows()) tops[n++] = top;
    for (size_t i = 0; i < n; ++i) {
        Window* t = Find(tops[i]);
        if (t == nullptr || (t->style & WS_VISIBLE) == 0) continue;
        PaintTree(tops[i]);
        t = Find(tops[i]);
        if (t == nullptr) continue;
        if (!t->surfaceShown) {
            t->surfaceShown = true;
            t->presentDirty = RECT{0, 0, t->pixels.width, t->pixels.height};
            Screen()->ShowSurface(t->surface, true);
        }
        if (!IsRectEmpty(&t->presentDirty)) {
            RECT dirty = t->presentDirty;
            SetRectEmpty(&t->presentDirty);
            Screen()->Present(t->surface, t->pixels, dirty);
        }
    }
}

}  // namespace user_internal

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    Window* w = Find(window);
    if (w == nullptr) return;
    const Window::Geometry& g = GeometryOf(*w);
    const POINT origin = g.originInSurface;
    RECT area = g.visibleInSurface;
    if (rect != nullptr) {
        RECT r = Offset(*rect, origin);
        if (!IntersectRect(&area, &area, &r)) return;
    }
    // Nothing of the window shows: there is nothing to mark, in it or above it.
    if (Empty(area)) return;
    // Invalid already, with everything over it: a control that invalidates itself
    // twice in one click does the work once.
    const RECT client = Offset(area, POINT{-origin.x, -origin.y});
    if ((w->erase || erase == FALSE) && !Empty(w->update) && Encloses(w->update, client)) return;
    if ((w->style & WS_VISIBLE) != 0)
        MarkTreeAt(*w, area, erase != FALSE, origin, g.visibleInSurface);
    // Siblings lying above the window (and above each of its ancestors) are drawn over
    // it, so they must paint again after it wherever they overlap it.
    for (Window* c = w; c != nullptr && !IsTopLevel(*c); c = Find(c->parent)) {
        Window* p = Find(c->parent);
        if (p == nullptr) break;
        if (!OverlappedFromAbove(*c, *p)) continue;
        const Window::Geometry& pg = GeometryOf(*p);
        for (HWND sibling : SiblingsAbove(*c, *p)) {
            Window* s = Find(sibling);
            if (s == nullptr || (s->style & WS_VISIBLE) == 0) continue;
            RECT own = Offset(s->rect, pg.originInSurface);
            RECT shown;
            if (Intersect(shown, own, pg.visibleInSurface))
                MarkTreeAt(*s, area, erase != FALSE, POINT{own.left, own.top}, shown);
        }
    }
}

void ValidateRect(HWND window, const RECT* rect) {
    Window* w = Find(window);
    if (w == nullptr) return;
    if (rect == nullptr) {
        SetRectEmpty(&w->update);
        w->erase = false;
        return;
    }
    // A rectangle only validates the update area when it covers it whole.
    RECT both;
    UnionRect(&both, &w->update, rect);
    if (EqualRectangles(both, *rect)) {
        SetRectEmpty(&w->update);
        w->erase = false;
    }
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    Window* w = Find(window);
    if (w == nullptr || paint == nullptr) return 0;
    RECT update = w->update;
    bool erase = w->erase;
    SetRectEmpty(&w->update);
    w->erase = false;
    POINT origin = ClientOriginInSurface(window);
    RECT clip = VisibleInSurface(window);
    RECT area = update;
    OffsetRect(&area, origin.x, origin.y);
    if (!IntersectRect(&clip, &clip, &area)) SetRectEmpty(&clip);
    HDC hdc = MakeWindowDC(window, clip);
    paint->hdc = hdc;
    paint->rcPaint = update;
    paint->fErase = TRUE;
    if (erase && hdc != 0) {
        paint->fErase = SendMessage(window, WM_ERASEBKGND, hdc, 0) != 0 ? FALSE : TRUE;
    }
    return hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (paint != nullptr && paint->hdc != 0) DeleteDC(paint->hdc);
}

HDC GetDC(HWND window) {
    if (Find(window) == nullptr) return 0;
    return MakeWindowDC(window, VisibleInSurface(window));
}

int ReleaseDC(HWND, HDC hdc) {
    return hdc != 0 && DeleteDC(hdc) ? 1 : 0;
}

void UpdateWindow(HWND window) {
    if (Find(window) == nullptr || !IsWindowVisible(window)) return;
    PaintTree(window);
}
