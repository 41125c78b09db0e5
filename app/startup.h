// The program's entry routine: one instance, the title, the class, the 3-D controls, and
// the main panel as the program's one modal loop.
#pragma once

#include "platform/types.h"

constexpr const char* APP_CLASS_NAME = "ZaveltoClass";

// Runs the program over the instance's resources; answers the exit status: 0 for a
// second instance, -1 when the class cannot be registered, else Ctl3dUnregister's result.
int ZaveltoMain(HINSTANCE instance, bool previousInstance);
