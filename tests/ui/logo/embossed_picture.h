// The picture an embossed logo must give, from the shape of its bitmap: for canvas pixel
// (u, v), the first rule that applies deciding, the face (light gray, the shape moved by
// one), the shadow (dark gray, moved by two), the highlight (white, unmoved), the ground.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t LOGO_LIGHT = 0xC0C0C0, LOGO_WHITE = 0xFFFFFF, LOGO_DARK = 0x7F7F7F;

// `shape` rows top-down, '#' for a set pixel.
inline uint32_t EmbossedPixel(const std::vector<std::string>& shape, int u, int v) {
    auto set = [&](int i, int j) {
        return j >= 0 && j < static_cast<int>(shape.size()) && i >= 0 &&
               i < static_cast<int>(shape[0].size()) && shape[j][i] == '#';
    };
    if (set(u - 1, v - 1)) return LOGO_LIGHT;
    if (set(u - 2, v - 2)) return LOGO_DARK;
    if (set(u, v)) return LOGO_WHITE;
    return LOGO_LIGHT;
}
