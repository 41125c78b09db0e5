// The About box: the program's icon, name and version, closed only by its OK button.
#pragma once

#include "platform/types.h"

BOOL AboutBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
// The main panel's About command: runs the box, owned by the panel.
void RunAboutBox(HWND panel);
