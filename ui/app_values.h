// The application-wide values that the dialogs share: the title and the instance that
// holds every resource. Both are set once at start-up and kept to the end of the run.
#pragma once

#include "platform/types.h"

constexpr int APP_TITLE_SIZE = 30;  // at most 29 characters and the terminator

extern char AppTitle[APP_TITLE_SIZE];
extern HINSTANCE AppInstance;
