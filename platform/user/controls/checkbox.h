// The checkbox kinds of the "BUTTON" class, reached through ButtonWndProc.
#pragma once

#include "platform/types.h"

bool IsCheckboxType(DWORD buttonType);
LRESULT CheckboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
