// A 32-bit pixel surface: what a window paints into and what a display presents.
#pragma once

#include <cstdint>
#include <vector>

// Pixels are 0x00RRGGBB, rows top-down, no padding: the layout an X server's 24-bit
// TrueColor image takes as it is. (A COLORREF is 0x00BBGGRR; convert at the edge.)
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    }
    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

constexpr uint32_t PixelFromColorRef(uint32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr uint32_t ColorRefFromPixel(uint32_t p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
