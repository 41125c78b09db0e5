// The platform's own icons, drawn as 32 x 32 grids: '.' transparent, K black, W white,
// B blue. Only the information icon (IDI_ASTERISK), a lowercase "i" in a circle, is drawn.
#include "platform/user/platform_icons.h"

namespace user_internal {

namespace {

// Turns a picture written as text into the colours and transparency mask of an IconImage. LoadIcon
// asks for it when the instance is 0 and keeps the result, so the grid is decoded once per icon,
// and DrawIcon later reads the two arrays. The grid needs exactly 32 strings of 32 characters, two
// to a source line, because the decoding loop indexes it without checking lengths.
const char* const kAsterisk[32] = {
    "................................", "................................",
    "............KKKKKKKK............", ".........KKKKWWWWWWKKKK.........",
    "........KKWWWWWWWWWWWWKK........", "......KKKWWWWWWWWWWWWWWKKK......",
    ".....KKWWWWWWWWBBWWWWWWWWKK.....", ".....KWWWWWWWWBBBBWWWWWWWWK.....",
    "....KKWWWWWWWWBBBBWWWWWWWWKK....", "...KKWWWWWWWWWWBBWWWWWWWWWWKK...",
    "...KWWWWWWWWWWWWWWWWWWWWWWWWK...", "...KWWWWWWWWWWWWWWWWWWWWWWWWK...",
    "..KKWWWWWWWWBBBBBBWWWWWWWWWWKK..", "..KWWWWWWWWWWWBBBBWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWBBBBWWWWWWWWWWWK..", "..KWWWWWWWWWWWBBBBWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWBBBBWWWWWWWWWWWK..", "..KWWWWWWWWWWWBBBBWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWBBBBWWWWWWWWWWWK..", "..KKWWWWWWWWWWBBBBWWWWWWWWWWKK..",
    "...KWWWWWWWWWWBBBBWWWWWWWWWWK...", "...KWWWWWWWWWWBBBBWWWWWWWWWWK...",
    "...KKWWWWWWWWWBBBBWWWWWWWWWKK...", "....KKWWWWWWWWBBBBWWWWWWWWKK....",
    ".....KWWWWWWBBBBBBBBWWWWWWK.....", ".....KKWWWWWBBBBBBBBWWWWWKK.....",
    "......KKKWWWWWWWWWWWWWWKKK......", "........KKWWWWWWWWWWWWKK........",
    ".........KKKKWWWWWWKKKK.........", "............KKKKKKKK............",
    "................................", "................................",
};

}  // namespace

// An unknown id returns before out is touched.
bool BuildPlatformIcon(UINT id, IconImage& out) {
    if (id != IDI_ASTERISK) return false;
    out.width = 32;
    out.height = 32;
    out.colours.assign(32 * 32, 0);
    // Every pixel starts transparent, and only a recognised letter clears its mask entry.
    out.transparent.assign(32 * 32, 1);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixels are stored row by row, the order DrawIcon reads them in: x = 12, y = 2 is
            // entry 76, the first black one.
            size_t i = static_cast<size_t>(y * 32 + x);
            switch (kAsterisk[y][x]) {
                case 'K':
                    out.colours[i] = RGB(0, 0, 0);
                    break;
                case 'W':
                    out.colours[i] = RGB(255, 255, 255);
                    break;
                case 'B':
                    out.colours[i] = RGB(0, 0, 255);
                    break;
                default:
                    // This continues the x loop and so skips the mask line below; a break would
                    // leave only the switch and make the pixel opaque black.
                    continue;
            }
            out.transparent[i] = 0;
        }
    }
    return true;
}

}  // namespace user_internal
