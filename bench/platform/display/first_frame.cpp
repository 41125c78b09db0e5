// The platform's start-up on X: the main panel's template (1001) run as a modal dialog
// with a do-nothing dialog procedure over the X11 display, the process ending as soon as
// the first frame has reached the server. Measured from outside by startup.sh.
#include <cstdio>

#include "bench/platform/display/first_frame_display.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "res/zavelto_resources.h"

namespace {

BOOL PanelProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

}  // namespace

int main() {
    std::string reason;
    auto x11 = display::OpenX11Display(&reason);
    if (!x11) {
        std::fprintf(stderr, "first_frame: %s\n", reason.c_str());
        return 1;
    }
    FirstFrame screen(*x11);
    display::SetDisplay(&screen);
    const HINSTANCE instance = CreateInstance(&ZaveltoResources());
    DialogBox(instance, IDD_MAIN, 0, PanelProc);
    std::fprintf(stderr, "first_frame: the dialog ended before its first frame\n");
    return 1;
}
