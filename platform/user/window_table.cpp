// The table of window records behind the 16-bit window handles, and the list of top-level
// windows in the order they stack on the screen.
#include "platform/user/window_table.h"

#include <algorithm>
#include <array>

namespace user_internal {

namespace {

// A handle is the slot's index in its low byte and the slot's generation in its high
// byte, so that a handle kept past DestroyWindow no longer finds the slot's next tenant.
std::array<Window, kMaxWindows> windows;
int liveCount = 0;
std::vector<HWND> topLevels;  // bottom first

int SlotOf(HWND window) {
    return window & 0xFF;
}

}  // namespace

Window* Find(HWND window) {
    if (window == 0) return nullptr;
    Window& w = windows[SlotOf(window)];
    if (!w.used || w.self != window) return nullptr;
    return &w;
}

HWND Allocate() {
    for (int slot = 0; slot < kMaxWindows; ++slot) {
        Window& w = windows[slot];
        if (w.used) continue;
        BYTE generation = static_cast<BYTE>(w.generation + 1);
        if (generation == 0) generation = 1;  // keeps every handle non-zero
        w = Window{};
        w.used = true;
        w.generation = generation;
        w.self = static_cast<HWND>((generation << 8) | slot);
        ++liveCount;
        return w.self;
    }
    return 0;
}

void Free(HWND window) {
    Window* w = Find(window);
    if (w == nullptr) return;
    BYTE generation = w->generation;
    *w = Window{};
    w->generation = generation;
    --liveCount;
}

bool IsTopLevel(const Window& w) {
    return (w.style & WS_CHILD) == 0;
}

HWND TopLevelOf(HWND window) {
    Window* w = Find(window);
    while (w != nullptr && !IsTopLevel(*w)) w = Find(w->parent);
    return w != nullptr ? w->self : 0;
}

const std::vector<HWND>& TopLevelWindows() {
    return topLevels;
}

void AddTopLevel(HWND window) {
    topLevels.push_back(window);
}

void RemoveTopLevel(HWND window) {
    topLevels.erase(std::remove(topLevels.begin(), topLevels.end(), window), topLevels.end());
}

void RaiseTopLevel(HWND window) {
    RemoveTopLevel(window);
    topLevels.push_back(window);
}

HWND TopLevelOfSurface(int surface) {
    for (HWND top : topLevels) {
        Window* w = Find(top);
        if (w != nullptr && w->surface == surface) return top;
    }
    return 0;
}

}  // namespace user_internal

int LiveWindowCount() {
    return user_internal::liveCount;
}
