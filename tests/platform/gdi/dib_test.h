// Builds one-bit bitmaps in their stored form (information header, two colour entries,
// rows bottom-up padded to 4 bytes) from rows of '#' (set) and '.' (clear).
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

// `rows` top-down; `setIsWhite` false stores the colour table white-then-black, so that
// a set pixel is index 0.
inline std::vector<BYTE> MakeDib(const std::vector<std::string>& rows, bool setIsWhite = true) {
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    const int stride = (width + 31) / 32 * 4;
    std::vector<BYTE> dib(40 + 8 + static_cast<size_t>(stride) * height, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) dib[at + i] = static_cast<BYTE>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<uint32_t>(width));
    put32(8, static_cast<uint32_t>(height));
    dib[12] = 1;  // planes
    dib[14] = 1;  // bits per pixel
    put32(20, static_cast<uint32_t>(stride * height));
    put32(32, 2);
    const BYTE white[4] = {0xFF, 0xFF, 0xFF, 0}, black[4] = {0, 0, 0, 0};
    const BYTE* first = setIsWhite ? black : white;
    const BYTE* second = setIsWhite ? white : black;
    for (int i = 0; i < 4; ++i) {
        dib[40 + i] = first[i];
        dib[44 + i] = second[i];
    }
    for (int y = 0; y < height; ++y) {
        BYTE* row = dib.data() + 48 + static_cast<size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x)
            if (rows[y][x] == '#') row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
        // Padding bits carry no meaning: fill them to show they are not read.
        for (int x = width; x < stride * 8; ++x) row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
    return dib;
}
