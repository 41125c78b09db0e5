// Where pixels go and input comes from. The window layer gives each top-level window one
// surface of its client area's size; a display shows those surfaces as windows (or keeps
// them in an in-memory screen) and hands back the user's input in their terms.
#pragma once

#include <string>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace display {

enum class EventKind {
    None,
    MouseDown,     // left button pressed at (x, y)
    MouseUp,       // left button released at (x, y)
    MouseMove,     // pointer moved to (x, y)
    KeyDown,       // virtual key `key` went down
    KeyUp,         // virtual key `key` went up
    Char,          // the key gave the character `ch` (Windows-1252); follows its KeyDown
    CloseRequest,  // the window manager's close box or Alt+F4 on surface `surface`
    Expose,        // the display lost the pixels of `rect` of surface `surface`
};

struct InputEvent {
    EventKind kind = EventKind::None;
    int surface = -1;  // which top-level window the event belongs to
    int x = 0, y = 0;  // pointer position in that window's client coordinates
    UINT key = 0;      // VK_ code for KeyDown and KeyUp
    BYTE ch = 0;       // for Char
    bool shift = false, ctrl = false, alt = false;  // modifiers held at the event
    RECT rect{};                                    // for Expose
};

// The thickness of what the display draws round a client area: the outer rectangle of a
// top-level window is its client rectangle grown by these.
struct FrameMetrics {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Display {
  public:
    virtual ~Display() = default;

    // A new top-level window; owner is another surface of this display, or -1.
    virtual int CreateSurface(int owner) = 0;
    virtual void DestroySurface(int surface) = 0;
    // Places the client area at (x, y) of the screen, width by height pixels.
    virtual void PlaceSurface(int surface, int x, int y, int width, int height) = 0;
    virtual void ShowSurface(int surface, bool visible) = 0;
    virtual void SetSurfaceTitle(int surface, const char* title) = 0;  // Windows-1252
    // Sends the pixels of `dirty` (client coordinates) of `pixels` to the screen.
    virtual void Present(int surface, const Surface& pixels, const RECT& dirty) = 0;

    // Memory for the pixels of `surface`, width by height in Surface's layout, that the
    // display shows from where they are, so that a Present of them copies nothing and
    // returns only once the screen has taken them (they may change at once). nullptr when
    // the display lends none (the default, and always for an empty size): the window layer
    // keeps its own. The memory is the surface's until its next LendPixels or its
    // DestroySurface.
    virtual uint32_t* LendPixels(int surface, int width, int height) {
        (void)surface, (void)width, (void)height;
        return nullptr;
    }

    virtual SIZE ScreenSize() = 0;
    virtual FrameMetrics Frame(bool hasCaption) = 0;

    // The next input event. With wait, blocks until one arrives; without, answers false
    // at once when none is pending. A display that will never deliver another event
    // (a headless script run dry) says why on standard error and ends the process.
    virtual bool NextEvent(InputEvent& event, bool wait) = 0;

    virtual void Beep() = 0;
    virtual std::string ClipboardText() = 0;  // Windows-1252; empty when there is none
};

// Gives the pixels of a top-level surface their size: in memory that the display lends,
// where it lends any, else in memory of their own.
inline void SizeSurfacePixels(Display& d, int surface, Surface& pixels, int width, int height) {
    if (uint32_t* lent = d.LendPixels(surface, width, height)) {
        pixels.Borrow(lent, width, height);
    } else {
        pixels.Resize(width, height);
    }
}

// The display that the window layer uses; set once before any window is created.
void SetDisplay(Display* display);
Display* CurrentDisplay();

}  // namespace display
