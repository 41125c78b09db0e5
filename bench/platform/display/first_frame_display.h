// The X11 display, ending the process as soon as its first Present is on the server: how
// the start-up benchmarks stop the clock at the first frame.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/display/x11/x11_display.h"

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
