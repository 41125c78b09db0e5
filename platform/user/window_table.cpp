// The table of window records behind the 16-bit window handles, and the list of top-level
// windows in the order they stack on the screen.
#include "platform/user/window_table.h"

#include <algorithm>

namespace user_internal {

namespace {

int liveCount = 0;
std::vector<HWND> topLevels;  // bottom first

}  // namespace

Window windowSlots[kMaxWindows];
uint32_t layoutGeneration = 1;

HWND Allocate() {
    for (int slot = 0; slot < kMaxWindows; ++slot) {
        Window& w = windowSlots[slot];
        if (w.used) continue;
        BYTE generation = static_cast<BYTE>(w.generation + 1);
        if (generation == 0) generation = 1;  // keeps every handle non-zero
        w = Window{};
        w.used = true;
        w.generation = generation;
        w.self = static_cast<HWND>((generation << 8) | slot);
        ++liveCount;
        LayoutChanged();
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
    LayoutChanged();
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
