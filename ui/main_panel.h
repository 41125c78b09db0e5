// The main panel: 36 checkboxes that switch the card's outputs, and About, Setup, Exit.
#pragma once

#include "platform/types.h"

BOOL MainPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
