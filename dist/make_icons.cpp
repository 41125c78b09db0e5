// Writes the program's icon as hicolor PNGs for the desktop: the 32-pixel icon itself and
// copies scaled up by whole factors, each pixel a square, so nothing is smoothed away.
// Usage: make_icons <output dir>   (writes <dir>/<size>/zavelto.png for 32, 64 and 128)
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/resource.h"
#include "res/zavelto_resources.h"

namespace {

// Finds the program's icon by its id and, for each factor, makes a directory named after the pixel
// size and writes the PNG there. The whole RGBA picture is built in memory from palette indices
// and mask before the file is opened, then goes to libpng row by row. The first file that fails
// ends the run with 1; sizes already written stay.
bool WritePng(const std::string& path, const IconResource& icon, int factor) {
    const int width = icon.width * factor;
    const int height = icon.height * factor;
    std::vector<png_byte> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division maps each factor-by-factor square to one source pixel: at width 32
            // and factor 4, x 5 and y 9 read row 2, column 1, index 65.
            const size_t source = static_cast<size_t>(y / factor) * icon.width + x / factor;
            const COLORREF colour = VGA_PALETTE[icon.indices[source] & 0x0F];
            png_byte* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            out[0] = GetRValue(colour);
            out[1] = GetGValue(colour);
            out[2] = GetBValue(colour);
            out[3] = icon.mask[source] ? 0 : 255;
        }
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error in a later call jumps back here with setjmp non-zero, so this branch cleans
    // up after failed creation and failed writing alike; png is tested first because png_jmpbuf
    // needs it.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * width * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may go out only at the close, so a failure here counts as a failed write.
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <output dir>\n");
        return 2;
    }
    const IconResource* icon = nullptr;
    for (const IconResource& candidate : ZaveltoResources().icons) {
        if (candidate.id == IDI_APP) icon = &candidate;
    }
    if (!icon) {
        std::fprintf(stderr, "make_icons: the resources hold no icon %d\n", IDI_APP);
        return 1;
    }
    for (int factor : {1, 2, 4}) {
        const int size = icon->width * factor;
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / std::to_string(size);
        std::filesystem::create_directories(dir);
        if (!WritePng((dir / "zavelto.png").string(), *icon, factor)) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", (dir / "zavelto.png").c_str());
            return 1;
        }
    }
    return 0;
}
