// The dialogs' colour answers, on stock brushes only.
#include "ui/dialog_colours.h"

#include "platform/gdi/gdi.h"

HBRUSH BlackOnLightGray(HDC hdc) {
    SetTextColor(hdc, TEXT_BLACK);
    SetBkColor(hdc, FACE_LIGHT_GRAY);
    return GetStockObject(LTGRAY_BRUSH);
}

HBRUSH BlackOnWhite(HDC hdc) {
    SetTextColor(hdc, TEXT_BLACK);
    SetBkColor(hdc, FIELD_WHITE);
    return GetStockObject(WHITE_BRUSH);
}
