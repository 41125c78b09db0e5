// Artwork tool, run by hand: draws the logo bitmap, "Zav" in a heavy rounded upright face
// and "elto" in a slanted one, white on black, and writes it as a one-bit BMP file.
// Usage: draw_logo out.bmp [upright.ttf slanted.ttf]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 171;
constexpr int HEIGHT = 38;
constexpr int MARGIN = 2;      // black pixels kept clear round the lettering
constexpr int ROW_BYTES = 24;  // 171 bits padded to a multiple of 4 bytes
constexpr unsigned char INK_THRESHOLD = 128;

struct Run {
    const char* text;
    FT_Face face;
};

// A canvas larger than the bitmap, so the lettering can be measured before it is placed.
struct Canvas {
    int width, height;
    std::vector<unsigned char> ink;
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && ink[y * width + x];
    }
};

// Sizes are in 1/64 pixel; width and height apart, so the lettering can fill the bitmap.
Canvas Render(const std::vector<Run>& runs, int width64, int height64) {
    Canvas canvas{WIDTH * 3, HEIGHT * 3, std::vector<unsigned char>(WIDTH * 9 * HEIGHT)};
    int penX = 8 * 64;
    const int baseline = HEIGHT * 2;
    for (const Run& run : runs) {
        FT_Set_Char_Size(run.face, width64, height64, 72, 72);
        for (const char* c = run.text; *c; ++c) {
            if (FT_Load_Char(run.face, *c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) continue;
            FT_GlyphSlot glyph = run.face->glyph;
            const FT_Bitmap& bm = glyph->bitmap;
            int left = penX / 64 + glyph->bitmap_left;
            int top = baseline - glyph->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col = 0; col < bm.width; ++col) {
                    int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
                    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) continue;
                    if (bm.buffer[row * bm.pitch + col] >= INK_THRESHOLD)
                        canvas.ink[y * canvas.width + x] = 1;
                }
            penX += static_cast<int>(glyph->advance.x);
        }
    }
    return canvas;
}

struct Box {
    int left, top, right, bottom;  // inclusive
};

Box InkBox(const Canvas& canvas) {
    Box box{canvas.width, canvas.height, -1, -1};
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (canvas.At(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

void PutLe(std::vector<unsigned char>& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

std::vector<unsigned char> BmpFile(const std::vector<std::vector<bool>>& pixels) {
    const unsigned bodySize = 40 + 8 + ROW_BYTES * HEIGHT;
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    PutLe(out, 14 + bodySize, 4);
    PutLe(out, 0, 4);
    PutLe(out, 14 + 40 + 8, 4);  // where the rows start
    PutLe(out, 40, 4);
    PutLe(out, WIDTH, 4);
    PutLe(out, HEIGHT, 4);  // positive: rows bottom-up
    PutLe(out, 1, 2);       // planes
    PutLe(out, 1, 2);       // bits per pixel
    PutLe(out, 0, 4);       // uncompressed
    PutLe(out, ROW_BYTES * HEIGHT, 4);
    PutLe(out, 3780, 4);  // 96 dpi
    PutLe(out, 3780, 4);
    PutLe(out, 2, 4);  // colours used
    PutLe(out, 2, 4);
    PutLe(out, 0x000000, 4);  // index 0 black
    PutLe(out, 0xFFFFFF, 4);  // index 1 white
    for (int y = HEIGHT - 1; y >= 0; --y) {
        std::vector<unsigned char> row(ROW_BYTES, 0);
        for (int x = 0; x < WIDTH; ++x)
            if (pixels[y][x]) row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: draw_logo out.bmp [upright.ttf slanted.ttf]\n");
        return 1;
    }
    std::string upright =
        argc == 4 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string slanted =
        argc == 4 ? argv[3] : "/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf";
    FT_Library library;
    FT_Face uprightFace, slantedFace;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, upright.c_str(), 0, &uprightFace) ||
        FT_New_Face(library, slanted.c_str(), 0, &slantedFace)) {
        std::fprintf(stderr, "draw_logo: cannot open the faces %s and %s\n", upright.c_str(),
                     slanted.c_str());
        return 1;
    }
    const std::vector<Run> runs = {{"Zav", uprightFace}, {"elto", slantedFace}};

    // The tallest lettering that fits inside the margin, then stretched or narrowed to
    // the widest that fits.
    const int roomX = WIDTH - 2 * MARGIN, roomY = HEIGHT - 2 * MARGIN;
    auto inkWidth = [](const Canvas& c) {
        Box b = InkBox(c);
        return b.right - b.left + 1;
    };
    auto inkHeight = [](const Canvas& c) {
        Box b = InkBox(c);
        return b.bottom - b.top + 1;
    };
    int height64 = 80 * 64;
    while (height64 > 8 * 64 && inkHeight(Render(runs, height64, height64)) > roomY) height64 -= 16;
    int width64 = height64 * 2;
    while (width64 > 8 * 64 && inkWidth(Render(runs, width64, height64)) > roomX) width64 -= 16;
    Canvas canvas = Render(runs, width64, height64);
    Box box = InkBox(canvas);

    // Centre the lettering in the bitmap.
    int offsetX = box.left - (WIDTH - (box.right - box.left + 1)) / 2;
    int offsetY = box.top - (HEIGHT - (box.bottom - box.top + 1)) / 2;
    std::vector<std::vector<bool>> pixels(HEIGHT, std::vector<bool>(WIDTH));
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) pixels[y][x] = canvas.At(x + offsetX, y + offsetY);

    std::vector<unsigned char> bmp = BmpFile(pixels);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    if (!out) {
        std::fprintf(stderr, "draw_logo: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("draw_logo: %s, lettering %.2f x %.2f px\n", argv[1], width64 / 64.0,
                height64 / 64.0);
    return 0;
}
