// The graphics interface: device contexts, bitmaps, brushes, raster operations and text,
// under the names the dialog programs call them by. Pixels live in 32-bit surfaces.
#pragma once

#include <cstddef>

#include "platform/gdi/surface.h"
#include "platform/types.h"

// ---- Stock objects (never deleted; DeleteObject on one is harmless and answers TRUE) ----
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
HGDIOBJ GetStockObject(int object);

// ---- Raster operations (the code's bits 16 to 23 are its truth table) ----
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// ---- Device contexts ----
HDC CreateCompatibleDC(HDC hdc);  // a memory DC holding a 1x1 one-bit bitmap; hdc may be 0
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);    // answers the object replaced, 0 on failure
COLORREF SetTextColor(HDC hdc, COLORREF colour);  // answers the previous colour
COLORREF SetBkColor(HDC hdc, COLORREF colour);
COLORREF GetTextColor(HDC hdc);
COLORREF GetBkColor(HDC hdc);
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
int SetBkMode(HDC hdc, int mode);  // for text; answers the previous mode

// ---- Bitmaps and brushes ----
struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
};
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);  // colour unless hdc is mono
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBRUSH CreateSolidBrush(COLORREF colour);
BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* out);  // a bitmap fills a BITMAP
// A one-bit device-independent bitmap in its stored form (information header, colour
// table, rows bottom-up padded to 4 bytes). Answers 0 when the data is not such a bitmap.
HBITMAP CreateBitmapFromDib(const BYTE* dib, size_t size);

// ---- Rectangles ----
void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
void OffsetRect(RECT* rect, int dx, int dy);
void InflateRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);

// ---- Drawing ----
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);  // a one-pixel outline
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC hdc, int x, int y);  // CLR_INVALID outside the surface or clip
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// Every other pixel of a one-pixel line or frame, as the era drew focus rectangles.
void DrawFocusRect(HDC hdc, const RECT* rect);

// ---- Text: one built-in font, 8-bit characters of Windows-1252 ----
BOOL TextOut(HDC hdc, int x, int y, const char* text, int length);
BOOL GetTextExtentPoint(HDC hdc, const char* text, int length, SIZE* size);
struct TEXTMETRIC {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmExternalLeading;
};
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
// Draws with "&x" shown as an underlined x unless DT_NOPREFIX; answers the text's height.
int DrawText(HDC hdc, const char* text, int length, RECT* rect, UINT format);

// The dialog base units of the built-in font: the cell height, and the extent of the 52
// letters A-Z a-z divided by 52, rounded to the nearest integer.
SIZE GetDialogFontBaseUnits();

// ---- For the window layer: device contexts on a window's surface ----
// A DC that draws into `surface` with its coordinate origin at `origin` (surface pixels)
// and everything clipped to `clip` (surface pixels). Defaults: black text on a white
// background, opaque, the white stock brush. Freed with DeleteDC.
HDC CreateSurfaceDC(Surface* surface, POINT origin, RECT clip);

// ---- Leak accounting: live objects of each kind, stock objects excluded ----
enum class GdiKind { DC, Brush, Bitmap };
int GdiLiveCount(GdiKind kind);
