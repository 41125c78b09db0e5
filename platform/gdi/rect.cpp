// Rectangle helpers. A rectangle holds its left and top edges, not its right and bottom.
#include "platform/gdi/gdi.h"

// Plain arithmetic on rectangles, with no state kept between calls. A rectangle counts as empty as
// soon as right <= left or bottom <= top, so inverted ones are empty too, and IntersectRect and
// UnionRect both rest on that one test. When they have nothing to give, they set the output to
// zeros and answer FALSE.
void SetRect(RECT* rect, int left, int top, int right, int bottom) {
    *rect = RECT{left, top, right, bottom};
}

void SetRectEmpty(RECT* rect) {
    *rect = RECT{0, 0, 0, 0};
}

void OffsetRect(RECT* rect, int dx, int dy) {
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
}

void InflateRect(RECT* rect, int dx, int dy) {
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
}

BOOL IsRectEmpty(const RECT* rect) {
    return rect->right <= rect->left || rect->bottom <= rect->top;
}

// The result is built in a local first, so `out` may be the same object as `a` or `b`. Rectangles
// that only touch, such as 0..10 and 10..20 across, give left 10 and right 10, which is empty.
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
    RECT r{a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
           a->right < b->right ? a->right : b->right,
           a->bottom < b->bottom ? a->bottom : b->bottom};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(out);
        return FALSE;
    }
    *out = r;
    return TRUE;
}

// An empty rectangle adds nothing to the union.
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
    const bool aEmpty = IsRectEmpty(a), bEmpty = IsRectEmpty(b);
    if (aEmpty && bEmpty) {
        SetRectEmpty(out);
        return FALSE;
    }
    if (aEmpty) {
        *out = *b;
        return TRUE;
    }
    if (bEmpty) {
        *out = *a;
        return TRUE;
    }
    *out = RECT{a->left < b->left ? a->left : b->left, a->top < b->top ? a->top : b->top,
                a->right > b->right ? a->right : b->right,
                a->bottom > b->bottom ? a->bottom : b->bottom};
    return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}
