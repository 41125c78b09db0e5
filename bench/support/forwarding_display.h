// A display that hands every call on to another display. The benchmarks derive from it
// and change only the calls they take their times at or stop at.
#pragma once

#include <string>

#include "platform/display/display.h"

class ForwardingDisplay : public display::Display {
  public:
    explicit ForwardingDisplay(display::Display& inner) : inner_(inner) {}
    int CreateSurface(int owner) override { return inner_.CreateSurface(owner); }
    void DestroySurface(int s) override { inner_.DestroySurface(s); }
    void PlaceSurface(int s, int x, int y, int w, int h) override {
        inner_.PlaceSurface(s, x, y, w, h);
    }
    void ShowSurface(int s, bool visible) override { inner_.ShowSurface(s, visible); }
    void SetSurfaceTitle(int s, const char* title) override { inner_.SetSurfaceTitle(s, title); }
    void Present(int s, const Surface& pixels, const RECT& dirty) override {
        inner_.Present(s, pixels, dirty);
    }
    SIZE ScreenSize() override { return inner_.ScreenSize(); }
    display::FrameMetrics Frame(bool caption) override { return inner_.Frame(caption); }
    bool NextEvent(display::InputEvent& e, bool wait) override { return inner_.NextEvent(e, wait); }
    void Beep() override { inner_.Beep(); }
    std::string ClipboardText() override { return inner_.ClipboardText(); }

  private:
    display::Display& inner_;
};
