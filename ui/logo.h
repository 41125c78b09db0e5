// The embossed logo: a one-bit bitmap resource drawn in the dialogs' light-gray face colour
// with a white rim on its upper left and a dark-gray rim on its lower right.
#pragma once

#include "platform/types.h"

// Draws bitmap `id` of the application instance embossed with its top-left corner at
// (x, y) of `target`, over (width + 2) x (height + 2) pixels. Answers 1 when drawn, 0 when
// the bitmap cannot be loaded (then nothing is drawn).
int DrawEmbossedBitmap(HDC target, int x, int y, UINT id);

// Draws the logo bitmap at the top-left corner of the dialog's logo placeholder control.
int PaintLogo(HWND dialog, HDC hdc);
