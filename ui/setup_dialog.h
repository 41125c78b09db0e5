// The Setup dialog: names the 36 outputs and sets the card's base port, working on a
// copy that only OK stores.
#pragma once

#include "platform/types.h"

constexpr int ITEM_PREFIX_LENGTH = 6;  // "#NN - " in front of each item's label
constexpr int ITEM_TEXT_SIZE = 80;     // item and address texts: at most 79 and a zero

BOOL SetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The main panel's Setup command: runs the dialog, owned by the panel, and after any
// result but Cancel shows the table again and drives the whole card at IoBase.
void RunSetupDialog(HWND panel);
