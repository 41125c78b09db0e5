// What the X11 display keeps between calls, shared by its source files (connection,
// windows, images, clipboard). Not for use outside platform/display/x11/.
#pragma once

// Before Xlib, whose macros None and Expose would take the place of these names.
#include "platform/display/x11/x11_display.h"

namespace display {
constexpr EventKind EXPOSE_EVENT = EventKind::Expose;
}  // namespace display

// Every X header of the backend comes in here, after the names above; a source file of
// the backend includes none itself.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace display {

struct X11Surface {
    Window window = 0;
    int owner = -1;
    int width = 1, height = 1;  // as placed
    bool mapped = false;
    // The last pixels presented, in the server's pixel format: the shared image's memory,
    // or the plain image's own buffer. A lent image is the window layer's surface itself.
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    bool shared = false;      // image lives in shared memory attached by the server
    bool lent = false;        // image is the memory lent for the surface's pixels
    bool putPending = false;  // the server may still be reading the shared image
};

struct X11Atoms {
    Atom wmProtocols, wmDeleteWindow, netWmName, utf8String, netWmWindowType, netWmWindowTypeDialog,
        netFrameExtents, netRequestFrameExtents, netSupportingWmCheck, netWmPid, clipboard,
        pasteTarget;
};

struct X11Display::State {
    ::Display* dpy = nullptr;
    int screen = 0;
    Window root = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    X11Atoms atoms{};
    bool shmUsable = false;
    int shmCompletionType = -1;
    unsigned int altMask = Mod1Mask;
    // Indexed by surface number; a destroyed surface leaves a null slot, never reused, so
    // that late events of a destroyed window cannot land on a new one.
    std::vector<std::unique_ptr<X11Surface>> surfaces;
    std::deque<InputEvent> queued;  // a key that gives KeyDown and Char hands out two
    Window helper = 0;              // receives selections for the clipboard
    bool frameKnown = false;
    FrameMetrics frame{};

    X11Surface* Find(int surface) const;
    int FindByWindow(Window window) const;
};

// Presenting (x11_image.cpp).
// The server's pixel value for a 0x00RRGGBB colour.
unsigned long ServerPixel(const X11Display::State& s, uint32_t rgb);
void PresentPixels(X11Display::State& s, X11Surface& surface, const Surface& pixels,
                   const RECT& dirty);
// A shared image of width by height that the surface's pixels can live in; nullptr when
// the server cannot share memory or takes another pixel layout.
uint32_t* LendImage(X11Display::State& s, X11Surface& surface, int width, int height);
// Puts `area` of the kept image on the window again; false when nothing is kept yet.
bool RepresentKept(X11Display::State& s, X11Surface& surface, const RECT& area);
void WaitForPut(X11Display::State& s, X11Surface& surface);
void FreeImage(X11Display::State& s, X11Surface& surface);

// The clipboard (x11_clipboard.cpp).
std::string ReadClipboard(X11Display::State& s);

// The window manager's frame (x11_frame.cpp).
FrameMetrics ReadFrameExtents(X11Display::State& s);

// Takes the next event of `type` for `window` from the queue, waiting for the server at
// most timeoutMs; other events stay queued in their order.
bool WaitForWindowEvent(::Display* dpy, Window window, int type, int timeoutMs, XEvent* out);

// Runs a request under a watch for protocol errors: answers whether it failed.
class X11ErrorTrap {
  public:
    explicit X11ErrorTrap(::Display* dpy);
    ~X11ErrorTrap();
    bool Failed();  // syncs, then answers; nothing may be sent between this and the end

  private:
    ::Display* dpy_;
    bool synced_ = false;
    int (*previous_)(::Display*, XErrorEvent*);
};

}  // namespace display
