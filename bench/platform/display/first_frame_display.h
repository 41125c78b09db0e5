// The X11 display, ending the process as soon as its first Present is on the server: how
// the start-up benchmarks stop the clock at the first frame.
#pragma once

#include <cstdlib>

#include "bench/support/forwarding_display.h"
#include "platform/display/x11/x11_display.h"

class FirstFrame final : public ForwardingDisplay {
  public:
    explicit FirstFrame(display::X11Display& x11) : ForwardingDisplay(x11), x11_(x11) {}
    void Present(int s, const Surface& pixels, const RECT& dirty) override {
        ForwardingDisplay::Present(s, pixels, dirty);
        x11_.Sync();
        std::_Exit(0);
    }
    // Lent as the display lends them, so that the window's pixels live where they would.
    uint32_t* LendPixels(int s, int width, int height) override {
        return x11_.LendPixels(s, width, height);
    }

  private:
    display::X11Display& x11_;
};
