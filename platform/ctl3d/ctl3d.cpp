// The 3-D controls switch. Registering turns the effects on; automatic subclassing gives
// every dialog created afterwards the 3-D look; unregistering turns both off.
#include "platform/ctl3d/ctl3d.h"

namespace {
bool registered = false;
bool autoSubclass = false;
}  // namespace

BOOL Ctl3dRegister(HINSTANCE) {
    registered = true;
    return TRUE;
}

BOOL Ctl3dAutoSubclass(HINSTANCE) {
    if (!registered) return FALSE;
    autoSubclass = true;
    return TRUE;
}

BOOL Ctl3dUnregister(HINSTANCE) {
    if (!registered) return FALSE;
    registered = false;
    autoSubclass = false;
    return TRUE;
}

bool Ctl3dActive() {
    return registered && autoSubclass;
}
