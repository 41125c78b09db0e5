// Text in the built-in font: TextOut, extents and metrics, and DrawText's line breaking,
// alignment and "&" access-key underlines.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/font/font.h"
#include "platform/gdi/gdi_internal.h"

using namespace gdi;

namespace {

const BuiltinFont& F() {
    return BUILTIN_FONT;
}

int TextLength(const char* text, int length) {
    if (text == nullptr) return 0;
    return length < 0 ? static_cast<int>(std::strlen(text)) : length;
}

const FontGlyph& GlyphOf(char c) {
    return F().glyphs[static_cast<unsigned char>(c)];
}

// How a line's characters are placed: with prefix handling "&x" shows x underlined and
// "&&" a single "&"; with tabs a tab moves on to the next stop.
struct LineStyle {
    bool prefix = false;
    bool tabs = false;
};

constexpr int TAB_STOP_CHARS = 8;

int AverageCharWidth() {
    return GlyphOf('x').advance;
}

// Visits each character that shows, with its pen position from the line's start and
// whether it carries the access-key underline; answers the line's width.
template <typename Visit>
int WalkLine(const char* s, int n, LineStyle style, Visit&& visit) {
    int pen = 0;
    for (int i = 0; i < n; ++i) {
        char c = s[i];
        bool underline = false;
        if (style.prefix && c == '&') {
            if (i + 1 >= n) break;  // a lone "&" at the end shows nothing
            c = s[++i];
            underline = c != '&';
        }
        if (style.tabs && c == '\t') {
            const int stop = TAB_STOP_CHARS * AverageCharWidth();
            pen = (pen / stop + 1) * stop;
            continue;
        }
        visit(c, pen, underline);
        pen += GlyphOf(c).advance;
    }
    return pen;
}

int LineWidth(const char* s, int n, LineStyle style) {
    return WalkLine(s, n, style, [](char, int, bool) {});
}

// Draws one line with its cell's top-left corner at (x, y) of the DC, clipped to `limit`
// (DC coordinates) as well as to the DC's own clip.
void DrawLine(DC& dc, int x, int y, const char* s, int n, LineStyle style, const RECT* limit) {
    Surface* surface = TargetSurface(dc);
    if (surface == nullptr) return;
    RECT clip = TargetClip(dc);
    if (limit != nullptr) {
        RECT l = *limit;
        OffsetRect(&l, dc.origin.x, dc.origin.y);
        if (!IntersectRect(&clip, &clip, &l)) return;
    }
    const int ox = x + dc.origin.x, oy = y + dc.origin.y;
    const int width = LineWidth(s, n, style);
    if (dc.bkMode == OPAQUE) {
        RECT cell{x, y, x + width, y + F().height};
        if (limit == nullptr || IntersectRect(&cell, &cell, limit))
            FillPixels(dc, cell, TargetPixel(dc, dc.bkColour));
    }
    const uint32_t ink = TargetPixel(dc, dc.textColour);
    auto plot = [&](int px, int py) {
        if (px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom)
            surface->Row(py)[px] = ink;
    };
    WalkLine(s, n, style, [&](char c, int pen, bool underline) {
        const FontGlyph& g = GlyphOf(c);
        const uint8_t* bits = F().bits + g.offset;
        const int rowBytes = (g.width + 7) / 8;
        for (int row = 0; row < g.height; ++row) {
            const uint8_t* r = bits + row * rowBytes;
            for (int col = 0; col < g.width; ++col)
                if (r[col >> 3] & (0x80 >> (col & 7)))
                    plot(ox + pen + g.left + col, oy + g.top + row);
        }
        if (underline) {
            for (int col = 0; col < g.advance; ++col) plot(ox + pen + col, oy + F().ascent + 1);
        }
    });
}

struct Line {
    int start, length;
};

// Breaks a paragraph at spaces so that each line fits `width`; a word wider than the whole
// width stands on a line of its own, uncut. The spaces at a break are dropped.
void WrapParagraph(const char* s, int start, int end, int width, LineStyle style,
                   std::vector<Line>& lines) {
    int lineStart = start;
    while (lineStart < end) {
        int lineEnd = lineStart;  // the end of the words that fit so far
        int i = lineStart;
        while (i < end) {
            int wordEnd = i;
            while (wordEnd < end && s[wordEnd] == ' ') ++wordEnd;
            while (wordEnd < end && s[wordEnd] != ' ') ++wordEnd;
            if (lineEnd > lineStart && LineWidth(s + lineStart, wordEnd - lineStart, style) > width)
                break;
            lineEnd = wordEnd;
            i = wordEnd;
        }
        lines.push_back(Line{lineStart, lineEnd - lineStart});
        lineStart = lineEnd;
        while (lineStart < end && s[lineStart] == ' ') ++lineStart;
    }
}

}  // namespace

BOOL TextOut(HDC hdc, int x, int y, const char* text, int length) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr) return FALSE;
    DrawLine(*dc, x, y, text, TextLength(text, length), LineStyle{}, nullptr);
    return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, const char* text, int length, SIZE* size) {
    if (FindDC(hdc) == nullptr || size == nullptr) return FALSE;
    size->cx = LineWidth(text, TextLength(text, length), LineStyle{});
    size->cy = F().height;
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    if (FindDC(hdc) == nullptr || metrics == nullptr) return FALSE;
    metrics->tmHeight = F().height;
    metrics->tmAscent = F().ascent;
    metrics->tmDescent = F().descent;
    metrics->tmAveCharWidth = AverageCharWidth();
    metrics->tmMaxCharWidth = F().maxAdvance;
    metrics->tmExternalLeading = F().externalLeading;
    return TRUE;
}

SIZE GetDialogFontBaseUnits() {
    static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int extent = LineWidth(LETTERS, 52, LineStyle{});
    return SIZE{(extent + 26) / 52, F().height};
}

// Vertical placement (DT_VCENTER, DT_BOTTOM) applies to single lines only, as it did in
// the era. DT_CALCRECT sets the rectangle's right edge to bound the widest line and its
// bottom to bound the last one, and draws nothing.
int DrawText(HDC hdc, const char* text, int length, RECT* rect, UINT format) {
    DC* dc = FindDC(hdc);
    if (dc == nullptr || rect == nullptr) return 0;
    const int n = TextLength(text, length);
    const LineStyle style{(format & DT_NOPREFIX) == 0, (format & DT_EXPANDTABS) != 0};

    std::vector<Line> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(Line{0, n});
    } else {
        int start = 0;
        while (start <= n) {
            int end = start;
            while (end < n && text[end] != '\n') ++end;
            const int body = (end > start && text[end - 1] == '\r') ? end - 1 : end;
            if (format & DT_WORDBREAK && body > start)
                WrapParagraph(text, start, body, rect->right - rect->left, style, lines);
            else
                lines.push_back(Line{start, body - start});
            if (end >= n) break;
            start = end + 1;
        }
    }

    const int lineHeight = F().height;
    const int total = lineHeight * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, LineWidth(text + l.start, l.length, style));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int y = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineHeight;
    }
    const RECT* limit = (format & DT_NOCLIP) ? nullptr : rect;
    for (const Line& l : lines) {
        const int width = LineWidth(text + l.start, l.length, style);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - width;
        DrawLine(*dc, x, y, text + l.start, l.length, style, limit);
        y += lineHeight;
    }
    return total;
}
