// A 32-bit pixel surface: what a window paints into and what a display presents.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Pixels are 0x00RRGGBB, rows top-down, no padding: the layout an X server's 24-bit
// TrueColor image takes as it is. (A COLORREF is 0x00BBGGRR; convert at the edge.)
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // the surface's own memory; empty while it borrows
    // Memory that another owner keeps and lends, such as a display's shared image, which
    // then needs no copy to be shown; nullptr while the surface has its own.
    uint32_t* borrowed = nullptr;

    void Resize(int w, int h) {
        width = w;
        height = h;
        borrowed = nullptr;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    }
    // In place of its own memory, w * h pixels that stay the lender's; cleared, as Resize
    // clears. A copy of the surface shares them. Resize gives it memory of its own again.
    void Borrow(uint32_t* memory, int w, int h) {
        width = w;
        height = h;
        borrowed = memory;
        std::vector<uint32_t>().swap(pixels);
        std::fill_n(memory, static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    }
    uint32_t* Data() { return borrowed != nullptr ? borrowed : pixels.data(); }
    const uint32_t* Data() const { return borrowed != nullptr ? borrowed : pixels.data(); }
    uint32_t* Row(int y) { return Data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return Data() + static_cast<size_t>(y) * width; }
};

constexpr uint32_t PixelFromColorRef(uint32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr uint32_t ColorRefFromPixel(uint32_t p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
