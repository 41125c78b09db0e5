// The two colour schemes of the program's dialogs, as answers to WM_CTLCOLOR: black on the
// light-gray face for buttons, statics and backgrounds, black on white for fields.
#pragma once

#include "platform/types.h"

constexpr COLORREF TEXT_BLACK = 0x000000;
constexpr COLORREF FACE_LIGHT_GRAY = 0xC0C0C0;
constexpr COLORREF FIELD_WHITE = 0xFFFFFF;

// Each sets the text and text background colours on hdc and answers the stock brush of
// that background; nothing is created, so nothing needs freeing.
HBRUSH BlackOnLightGray(HDC hdc);
HBRUSH BlackOnWhite(HDC hdc);
