// The one display that the window layer talks to.
#include "platform/display/display.h"

namespace display {

namespace {
Display* current = nullptr;
}

void SetDisplay(Display* d) {
    current = d;
}
Display* CurrentDisplay() {
    return current;
}

}  // namespace display
