// The checkbox kinds of the "BUTTON" class, reached through ButtonWndProc, which answers
// the background erase and the changes of text and enabled state as for every kind.
#pragma once

#include "platform/types.h"

bool IsCheckboxType(DWORD buttonType);
LRESULT CheckboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
