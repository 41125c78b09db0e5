// The window layer's own state: the table of window records, the class table, focus,
// capture and the modal stack. Shared by the files of platform/user/, not by anyone else.
#pragma once

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/surface.h"
#include "platform/user/user.h"

namespace user_internal {

constexpr int kMaxWindows = 256;  // a child's index in its parent fits a byte

struct DialogState {
    DLGPROC proc = nullptr;  // attached once every control exists
    bool ended = false;
    int result = 0;
    int defaultId = IDOK;  // the template's default push button, IDOK when none is marked
};

struct Window {
    bool used = false;
    BYTE generation = 0;
    HWND self = 0;

    WNDPROC proc = nullptr;
    HBRUSH background = 0;  // the class's background brush
    HINSTANCE instance = 0;
    DWORD style = 0;
    WORD id = 0;
    // A child's rectangle is relative to its parent's client area; a top-level window's
    // is its client area in screen coordinates (the frame lies round it).
    RECT rect{};
    std::string text;
    HWND parent = 0;
    HWND owner = 0;
    std::vector<HWND> children;  // creation order: the order of Tab and the arrows
    std::vector<HWND> zorder;    // bottom first: painted first, hit last
    RECT update{};               // client coordinates; empty when valid
    bool erase = false;
    std::vector<BYTE> extra;
    void* data = nullptr;
    bool look3d = false;
    // Whether a later visible sibling overlaps this window, as of layout generation
    // `overlapCheckedAt` (0: never looked).
    uint32_t overlapCheckedAt = 0;
    bool overlappedFromAbove = true;
    // Where the window lies, as of layout generation `geometry.at` (0: never worked out):
    // every click and every invalidation asks, and the answer only changes with the layout.
    struct Geometry {
        uint32_t at = 0;
        POINT originInSurface{};  // of the client area
        POINT originOnScreen{};   // of the client area
        RECT visibleInSurface{};  // the client area cut by every ancestor's
        bool shown = false;       // it and every ancestor are visible
    } geometry;
    // The visible children in hit order (top first), with their rectangles side by side,
    // and a grid of square cells over the client area that names, for each cell, the
    // children reaching into it, in the same order: a hit test reads the few children of
    // one cell instead of a record per child. As of layout generation `hit.at`.
    struct HitChild {
        RECT rect;  // in this window's client coordinates
        HWND window;
    };
    struct HitIndex {
        uint32_t at = 0;
        std::vector<HitChild> children;
        int cellShift = 0;  // a cell is (1 << cellShift) pixels square
        int columns = 0;
        int rows = 0;
        std::vector<uint32_t> cellStart;  // cell c: cellItems[cellStart[c]] up to [c + 1]
        std::vector<uint8_t> cellItems;   // indices into `children`
    } hit;

    bool isDialog = false;
    DialogState dialog;

    // Top-level windows only.
    int surface = -1;
    Surface pixels;
    RECT presentDirty{};  // surface coordinates painted since the last Present
    bool surfaceShown = false;
};

// The live window behind a handle, or nullptr for 0, a freed slot or a stale handle. A
// handle is the slot's index in its low byte and the slot's generation in its high byte,
// so that a handle kept past DestroyWindow no longer finds the slot's next tenant.
extern Window windowSlots[kMaxWindows];
// A free slot's `self` is 0, which no handle is, so the handle alone tells.
inline Window* Find(HWND window) {
    if (window == 0) return nullptr;
    Window& w = windowSlots[window & 0xFF];
    return w.self == window ? &w : nullptr;
}
HWND Allocate();
// Bumped whenever any window is added, removed, moved, resized, shown, hidden, restyled or
// raised, so that what was worked out from the layout is worked out again. Never 0, which
// marks what was never worked out.
extern uint32_t layoutGeneration;
inline void LayoutChanged() {
    if (++layoutGeneration == 0) layoutGeneration = 1;
}
void Free(HWND window);
inline bool IsTopLevel(const Window& w) {
    return (w.style & WS_CHILD) == 0;
}

// Rectangle arithmetic on the paths that every click and paint takes, kept inline.
inline RECT Offset(RECT r, POINT by) {
    return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}
// False, and `out` untouched, when the two do not overlap.
inline bool Intersect(RECT& out, const RECT& a, const RECT& b) {
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.left >= r.right || r.top >= r.bottom) return false;
    out = r;
    return true;
}
inline bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
inline bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}
// Whether `inner` lies inside `outer`; neither may be empty.
inline bool Encloses(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
// Grows `into` to take in `add`; an empty rectangle adds nothing.
inline void Include(RECT& into, const RECT& add) {
    if (Empty(add)) return;
    if (Empty(into)) {
        into = add;
        return;
    }
    into =
        RECT{into.left < add.left ? into.left : add.left, into.top < add.top ? into.top : add.top,
             into.right > add.right ? into.right : add.right,
             into.bottom > add.bottom ? into.bottom : add.bottom};
}
HWND TopLevelOf(HWND window);
const std::vector<HWND>& TopLevelWindows();
void AddTopLevel(HWND window);
void RemoveTopLevel(HWND window);
void RaiseTopLevel(HWND window);
HWND TopLevelOfSurface(int surface);

// The class table.
struct ClassRecord {
    std::string name;
    WNDPROC proc = nullptr;
    int cbWndExtra = 0;
    HBRUSH background = 0;
    HINSTANCE instance = 0;
};
const ClassRecord* FindClass(const char* name);
// The standard dialog class and the controls, registered once before the first dialog.
void EnsureStandardClasses();
extern const char* const kDialogClassName;
LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Geometry.
bool HasCaption(DWORD style);
const Window::Geometry& WorkOutGeometry(Window& w);
inline const Window::Geometry& GeometryOf(Window& w) {
    return w.geometry.at == layoutGeneration ? w.geometry : WorkOutGeometry(w);
}
inline POINT ClientOriginOnScreen(HWND window) {
    Window* w = Find(window);
    return w != nullptr ? GeometryOf(*w).originOnScreen : POINT{0, 0};
}
inline POINT ClientOriginInSurface(HWND window) {
    Window* w = Find(window);
    return w != nullptr ? GeometryOf(*w).originInSurface : POINT{0, 0};
}
// The part of the top-level surface where `window` may draw: its client area cut by
// every ancestor's client area (surface coordinates).
inline RECT VisibleInSurface(HWND window) {
    Window* w = Find(window);
    return w != nullptr ? GeometryOf(*w).visibleInSurface : RECT{};
}
display::Display* Screen();
// The deepest visible, enabled window of `top`'s tree under a screen point, 0 for none.
HWND HitTestEnabled(HWND top, POINT screenPoint);

// Painting.
void PaintAllWindows();
bool EqualRectangles(const RECT& a, const RECT& b);
void InvalidateInSurface(HWND window, const RECT& surfaceRect, bool erase);

// Focus and input.
void ForgetWindow(HWND window);  // focus, capture and active window let go of it
void SetModifierState(bool shift, bool ctrl, bool alt);
void SetKeyDown(UINT virtualKey, bool down);
void ProcessInput(HWND dialog, const display::InputEvent& event);
void SetActiveWindow(HWND window);

// The dialog manager.
bool DialogKeyDown(HWND dialog, UINT key, bool alt);
bool DialogChar(HWND dialog, BYTE ch);
void DialogMoveFocus(HWND control);
void UpdateDefaultButton(HWND dialog, HWND focus);
int RunDialogTemplate(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner,
                      DLGPROC dialogProc, LPARAM initParam);
// The dialog whose modal loop runs innermost, 0 when none.
HWND InnermostModalDialog();

// Posted messages: answers false when none was waiting.
bool DispatchOnePosted();

}  // namespace user_internal
