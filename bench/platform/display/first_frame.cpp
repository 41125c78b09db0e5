// The platform's start-up on X: the main panel's template (1001) run as a modal dialog
// with a do-nothing dialog procedure over the X11 display, the process ending as soon as
// the first frame has reached the server. Measured from outside by startup.sh.
#include <cstdio>
#include <cstdlib>

#include "platform/display/x11/x11_display.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "res/zavelto_resources.h"

namespace {

// The X11 display, which ends the process once its first Present is on the server.
class FirstFrame final : public display::Display {
  public:
    explicit FirstFrame(display::X11Display& x11) : x11_(x11) {}
    int CreateSurface(int owner) override { return x11_.CreateSurface(owner); }
    void DestroySurface(int s) override { x11_.DestroySurface(s); }
    void PlaceSurface(int s, int x, int y, int w, int h) override {
        x11_.PlaceSurface(s, x, y, w, h);
    }
    void ShowSurface(int s, bool visible) override { x11_.ShowSurface(s, visible); }
    void SetSurfaceTitle(int s, const char* title) override { x11_.SetSurfaceTitle(s, title); }
    void Present(int s, const Surface& pixels, const RECT& dirty) override {
        x11_.Present(s, pixels, dirty);
        x11_.Sync();
        std::_Exit(0);
    }
    SIZE ScreenSize() override { return x11_.ScreenSize(); }
    display::FrameMetrics Frame(bool caption) override { return x11_.Frame(caption); }
    bool NextEvent(display::InputEvent& e, bool wait) override { return x11_.NextEvent(e, wait); }
    void Beep() override { x11_.Beep(); }
    std::string ClipboardText() override { return x11_.ClipboardText(); }

  private:
    display::X11Display& x11_;
};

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
