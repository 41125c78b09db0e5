// The drawing shared by the controls: the sunken field, the etched frame and the raised
// button face of the 3-D look, and their plain counterparts of the flat look. Every
// helper paints with stock brushes only, so a paint creates and frees nothing.
#pragma once

#include "platform/gdi/gdi.h"

namespace controls {

// The colours of the 3-D look, as the stock brushes hold them.
constexpr COLORREF kShadowColour = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kHighlightColour = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kDarkColour = RGB(0, 0, 0);

// Fills left..right-1 x top..bottom-1 with stock brush `stock` (WHITE_BRUSH, ...).
void FillStock(HDC hdc, int left, int top, int right, int bottom, int stock);

// A two-pixel sunken border on the inside of `rect` (shadow and dark above and left,
// highlight and face below and right). Answers the rectangle inside it.
RECT DrawSunkenField(HDC hdc, const RECT& rect);

// A one-pixel black border on the inside of `rect`; answers the rectangle inside it.
RECT DrawFlatBorder(HDC hdc, const RECT& rect);

// A two-pixel etched outline (a shadow line with a highlight line beside it) just inside
// `rect`.
void DrawEtchedFrame(HDC hdc, const RECT& rect);

// A push button's face inside `rect`: a black outline, filled with `face`, raised (a
// highlight above and left, a shadow below and right) or, when `pressed`, sunk by one
// pixel. `look3d` false draws the flat face: outline and fill, the inside inverted while
// pressed. Answers the rectangle for the content.
RECT DrawButtonFace(HDC hdc, const RECT& rect, HBRUSH face, bool pressed, bool look3d);

// A small black triangle pointing down, centred in `rect` (the combo box's drop button).
void DrawDownArrow(HDC hdc, const RECT& rect);
// The same pointing up (the top of a scroll bar).
void DrawUpArrow(HDC hdc, const RECT& rect);

// A check mark of 7 x 7 pixels with its top-left corner at (x, y), in stock brush `stock`.
void DrawCheckMark(HDC hdc, int x, int y, int stock);

}  // namespace controls
