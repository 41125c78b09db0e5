// The built-in font: bitmaps of every Windows-1252 character, rendered once at build time
// and compiled into the program, so that drawing text loads nothing at run time.
#pragma once

#include <cstdint>

struct FontGlyph {
    int16_t advance;  // how far the pen moves
    int16_t left;     // the bitmap's first column, from the pen
    int16_t top;      // the bitmap's first row, from the top of the cell
    uint16_t width;
    uint16_t height;
    uint32_t offset;  // into BuiltinFont::bits: rows of (width + 7) / 8 bytes, MSB first
};

struct BuiltinFont {
    int height;  // the cell: ascent + descent
    int ascent;
    int descent;
    int externalLeading;
    int maxAdvance;
    const FontGlyph* glyphs;  // 256 entries, one per byte; bytes with no character of
                              // their own share the face's missing-character glyph
    const uint8_t* bits;
};

// Defined in the source that the font generator writes into the build tree.
extern const BuiltinFont BUILTIN_FONT;
