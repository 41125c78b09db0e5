// The 3-D controls switch: while it is on, every dialog created afterwards draws its
// controls in the sunken and etched 3-D look.
#pragma once

#include "platform/types.h"

BOOL Ctl3dRegister(HINSTANCE instance);      // TRUE when 3-D effects are active
BOOL Ctl3dAutoSubclass(HINSTANCE instance);  // TRUE when new dialogs get the 3-D look
BOOL Ctl3dUnregister(HINSTANCE instance);    // TRUE on success
// For the controls: whether dialogs created now get the 3-D look.
bool Ctl3dActive();
