// Renders the built-in font: finds the face that fontconfig answers for "MS Sans Serif",
// renders bytes 0x20..0xFF of Windows-1252 at 8 point, 96 dpi, one bit deep (mono hinting,
// like the era's bitmap fonts), and writes them as a C++ source. Usage: make_font OUT.cpp
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* FACE_NAME = "MS Sans Serif";
constexpr int POINT_SIZE = 8;
constexpr int DPI = 96;

// Windows-1252 bytes 0x80..0x9F as Unicode; 0 marks the five bytes that hold nothing.
constexpr unsigned CP1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned CodePoint(int byte) {
    if (byte < 0x20) return 0;
    if (byte >= 0x80 && byte < 0xA0) return CP1252_HIGH[byte - 0x80];
    return static_cast<unsigned>(byte);  // ASCII and Latin-1 are the code points themselves
}

std::string MatchFaceFile() {
    FcInit();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FACE_NAME));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

struct Glyph {
    int advance = 0, left = 0, top = 0, width = 0, height = 0;
    size_t offset = 0;
};

int Round26(long v) {
    return static_cast<int>((v + 32) >> 6);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_font OUT.cpp\n");
        return 2;
    }
    const std::string file = MatchFaceFile();
    if (file.empty()) {
        std::fprintf(stderr, "make_font: fontconfig matched no face for \"%s\"\n", FACE_NAME);
        return 1;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0 ||
        FT_Set_Char_Size(face, 0, POINT_SIZE * 64, DPI, DPI) != 0) {
        std::fprintf(stderr, "make_font: cannot open %s at %d point\n", file.c_str(), POINT_SIZE);
        return 1;
    }
    const int ascent = Round26(face->size->metrics.ascender);
    const int descent = -Round26(face->size->metrics.descender);
    const int lineHeight = Round26(face->size->metrics.height);
    const int externalLeading = lineHeight > ascent + descent ? lineHeight - ascent - descent : 0;

    std::vector<unsigned char> bits;
    std::vector<Glyph> glyphs(256);
    int maxAdvance = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const unsigned cp = CodePoint(byte);
        const FT_UInt index = cp != 0 ? FT_Get_Char_Index(face, cp) : 0;  // 0: missing glyph
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0 ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
            std::fprintf(stderr, "make_font: cannot render byte 0x%02X\n", byte);
            return 1;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        Glyph& g = glyphs[byte];
        g.advance = Round26(slot->advance.x);
        g.left = slot->bitmap_left;
        g.top = ascent - slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.offset = bits.size();
        const int rowBytes = (g.width + 7) / 8;
        for (int y = 0; y < g.height; ++y) {
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            bits.insert(bits.end(), row, row + rowBytes);
        }
        if (g.advance > maxAdvance) maxAdvance = g.advance;
    }

    FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "make_font: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by make_font from %s, %d point at %d dpi. Do not edit.\n",
                 file.c_str(), POINT_SIZE, DPI);
    std::fprintf(out, "#include \"platform/gdi/font/font.h\"\n\nnamespace {\n");
    std::fprintf(out, "const FontGlyph GLYPHS[256] = {\n");
    for (int byte = 0; byte < 256; ++byte) {
        const Glyph& g = glyphs[byte];
        std::fprintf(out, "    {%d, %d, %d, %d, %d, %zu},  // 0x%02X\n", g.advance, g.left, g.top,
                     g.width, g.height, g.offset, byte);
    }
    std::fprintf(out, "};\nconst uint8_t BITS[%zu] = {", bits.empty() ? 1 : bits.size());
    for (size_t i = 0; i < bits.size(); ++i)
        std::fprintf(out, "%s0x%02X,", i % 16 == 0 ? "\n    " : " ", bits[i]);
    std::fprintf(out, "\n};\n}  // namespace\n\n");
    std::fprintf(out, "const BuiltinFont BUILTIN_FONT = {%d, %d, %d, %d, %d, GLYPHS, BITS};\n",
                 ascent + descent, ascent, descent, externalLeading, maxAdvance);
    const bool written = std::fclose(out) == 0;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    FcFini();
    return written ? 0 : 1;
}
