// The desktop display: each top-level surface is a window of the X server, presented
// through shared memory, with the window manager's caption and close box.
//
// What it does and does not do:
// - top-level windows: yes; placed where the window layer says (the client area at the
//   given screen point, StaticGravity), fixed size (min = max), marked as dialogs and,
//   when owned, as transient for their owner; WM_NAME and _NET_WM_NAME in UTF-8.
// - presenting: the dirty rectangle only, through XShm where the server shares memory
//   with us, else plain XPutImage (a remote display); 24- and 16-bit TrueColor.
// - pixels lent: where the server shares memory and takes our pixel layout (24-bit), a
//   surface's pixels live in its shared image, so they exist once and a Present copies
//   nothing; it returns when the server has read them. Elsewhere the display lends none.
// - exposure: handled here, from the pixels the display keeps: the lent ones, else a copy
//   of the last pixels presented; an Expose goes up only for a surface never presented.
// - keyboard: VK_ codes for letters, digits, Tab, Enter, Escape, Space, arrows, Home/End,
//   PageUp/Down, Backspace, Delete, Insert, F1-F12, the modifiers, the number pad and the
//   punctuation keys; characters in Windows-1252 (none when the set lacks one, none while
//   Ctrl is held); auto-repeat as repeated KeyDowns. No input methods (dead keys: no).
// - mouse: button 1 press and release, motion (coalesced); other buttons and the wheel: no.
// - close box and the window manager's Alt+F4: CloseRequest (WM_DELETE_WINDOW).
// - clipboard: paste only; CLIPBOARD, then PRIMARY, as UTF8_STRING or STRING, waiting
//   at most a quarter of a second for the owner; INCR transfers (huge texts): no.
// - frame: _NET_FRAME_EXTENTS where the window manager publishes them (without a caption:
//   the bottom border all round), else zeros.
// - keyboard focus: a window takes it when it is mapped; an owned window that goes hands
//   it back to its owner (without a window manager nobody else would).
// - window moved by the user through the window manager: not reported to the window layer.
// - no server to talk to: OpenX11Display answers nullptr and says why in one line.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace display {

struct X11Options {
    // Off forces plain XPutImage, as on a display that cannot share memory with us.
    bool sharedMemory = true;
};

class X11Display final : public Display {
  public:
    ~X11Display() override;

    int CreateSurface(int owner) override;
    void DestroySurface(int surface) override;
    void PlaceSurface(int surface, int x, int y, int width, int height) override;
    void ShowSurface(int surface, bool visible) override;
    void SetSurfaceTitle(int surface, const char* title) override;
    void Present(int surface, const Surface& pixels, const RECT& dirty) override;
    uint32_t* LendPixels(int surface, int width, int height) override;
    SIZE ScreenSize() override;
    FrameMetrics Frame(bool hasCaption) override;
    bool NextEvent(InputEvent& event, bool wait) override;
    void Beep() override;
    std::string ClipboardText() override;

    // Whether presenting goes through shared memory (false: plain XPutImage); settled by
    // the first Present.
    bool UsesSharedMemory() const;
    // The X window of a surface, 0 for none: for programs that look at it from outside.
    unsigned long NativeWindow(int surface) const;
    // Returns once the server has carried out every request sent so far.
    void Sync();

    struct State;

  private:
    explicit X11Display(std::unique_ptr<State> state);
    friend std::unique_ptr<X11Display> OpenX11Display(std::string* reason,
                                                      const X11Options& options);
    std::unique_ptr<State> s_;
};

// Connects to the X server that DISPLAY names. nullptr when there is none to use, with
// the reason in one line in *reason, for the program to tell the user.
std::unique_ptr<X11Display> OpenX11Display(std::string* reason, const X11Options& options = {});

}  // namespace display
