// The table into the main panel's 36 checkboxes: each output's label and mark.
#pragma once

#include "platform/types.h"

void ShowOutputs(HWND panel);
