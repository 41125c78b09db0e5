// Places the main panel on the screen: centred, its left edge on a multiple of 8 pixels.
#pragma once

#include "platform/types.h"

void CenterWindow(HWND window);
