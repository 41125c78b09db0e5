// Pixel comparison for raster tests: a picture drawn as rows of letters, and a check that
// names the first wrong pixel with its expected and actual colour.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/types.h"

// One letter per pixel, rows top-down; `legend` gives each letter's 0x00RRGGBB pixel.
struct Picture {
    std::vector<std::string> rows;
    std::map<char, uint32_t> legend;
};

inline std::string PixelText(uint32_t p) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%06X", p & 0xFFFFFF);
    return text;
}

inline std::string RectText(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// Compares the w x h pixels of `surface` at (x0, y0) with what `expected(x, y)` gives
// for each (coordinates of the compared area).
template <typename Expected>
::testing::AssertionResult SamePixels(const Surface& surface, int x0, int y0, int w, int h,
                                      Expected&& expected) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t want = expected(x, y) & 0xFFFFFF;
            const uint32_t got = surface.Row(y0 + y)[x0 + x] & 0xFFFFFF;
            if (want != got)
                return ::testing::AssertionFailure()
                       << "first wrong pixel at (" << x0 + x << ", " << y0 + y << "): expected "
                       << PixelText(want) << ", got " << PixelText(got);
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SamePicture(const Surface& surface, int x0, int y0,
                                              const Picture& picture) {
    const int h = static_cast<int>(picture.rows.size());
    const int w = h > 0 ? static_cast<int>(picture.rows[0].size()) : 0;
    return SamePixels(surface, x0, y0, w, h, [&](int x, int y) {
        return picture.legend.at(picture.rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    });
}
