// Presenting: each surface keeps one image of its size in the server's pixel format,
// in shared memory when the server can read it there. Present copies the dirty rectangle
// into it and puts that rectangle on the window; an Expose puts the kept pixels again.
// Where the server takes our layout, the image can be lent to be the surface's pixels
// themselves: then nothing is copied, and every put is waited for, since the window layer
// paints into that memory as soon as a Present returns.
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/display/x11/x11_state.h"

namespace display {

namespace {

// Where a channel's 8 bits go in a mask such as 0xF800.
unsigned long Scale(uint32_t channel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const unsigned long value = bits >= 8 ? channel << (bits - 8) : channel >> (8 - bits);
    return (value << shift) & mask;
}

// The server takes our pixels as they are: 32 bits each, red in the third byte, in the
// byte order of this machine.
bool SameLayout(const XImage& image) {
    const int native = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 &&
           image.blue_mask == 0xFF && image.byte_order == native;
}

bool Clip(RECT& r, int width, int height) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width);
    r.bottom = std::min(r.bottom, height);
    return r.left < r.right && r.top < r.bottom;
}

XImage* CreateSharedImage(X11Display::State& s, X11Surface& surface, int width, int height) {
    XImage* image =
        XShmCreateImage(s.dpy, s.visual, static_cast<unsigned>(s.depth), ZPixmap, nullptr,
                        &surface.shm, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) return nullptr;
    const size_t bytes = static_cast<size_t>(image->bytes_per_line) * height;
    surface.shm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (surface.shm.shmid < 0) {
        XDestroyImage(image);
        return nullptr;
    }
    surface.shm.shmaddr = static_cast<char*>(shmat(surface.shm.shmid, nullptr, 0));
    // Marked for removal at once: the segment goes with the last detach, even on a crash.
    shmctl(surface.shm.shmid, IPC_RMID, nullptr);
    if (surface.shm.shmaddr == reinterpret_cast<char*>(-1)) {
        XDestroyImage(image);
        return nullptr;
    }
    image->data = surface.shm.shmaddr;
    surface.shm.readOnly = True;
    bool failed;
    {
        X11ErrorTrap trap(s.dpy);
        XShmAttach(s.dpy, &surface.shm);
        failed = trap.Failed();
    }
    if (failed) {
        s.shmUsable = false;  // the server cannot reach our memory: plain images from now
        shmdt(surface.shm.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        return nullptr;
    }
    surface.shared = true;
    return image;
}

XImage* CreatePlainImage(X11Display::State& s, int width, int height) {
    const int pad = s.depth > 16 ? 32 : 16;
    XImage* image =
        XCreateImage(s.dpy, s.visual, static_cast<unsigned>(s.depth), ZPixmap, 0, nullptr,
                     static_cast<unsigned>(width), static_cast<unsigned>(height), pad, 0);
    if (!image) return nullptr;
    image->data = static_cast<char*>(
        std::calloc(static_cast<size_t>(image->bytes_per_line), static_cast<size_t>(height)));
    if (!image->data) {
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

void CopyRect(const X11Display::State& s, XImage& image, const Surface& pixels, const RECT& r) {
    const int width = r.right - r.left;
    if (SameLayout(image)) {
        for (int y = r.top; y < r.bottom; ++y) {
            std::memcpy(image.data + static_cast<size_t>(y) * image.bytes_per_line + r.left * 4,
                        pixels.Row(y) + r.left, static_cast<size_t>(width) * 4);
        }
        return;
    }
    for (int y = r.top; y < r.bottom; ++y) {
        const uint32_t* row = pixels.Row(y);
        for (int x = r.left; x < r.right; ++x) XPutPixel(&image, x, y, ServerPixel(s, row[x]));
    }
}

void Put(X11Display::State& s, X11Surface& surface, const RECT& r) {
    const auto w = static_cast<unsigned>(r.right - r.left);
    const auto h = static_cast<unsigned>(r.bottom - r.top);
    if (surface.shared) {
        // The completion event says when the server has read the memory, which must not
        // change before then.
        XShmPutImage(s.dpy, surface.window, s.gc, surface.image, r.left, r.top, r.left, r.top, w, h,
                     True);
        surface.putPending = true;
        if (surface.lent) {
            WaitForPut(s, surface);
            return;
        }
    } else {
        XPutImage(s.dpy, surface.window, s.gc, surface.image, r.left, r.top, r.left, r.top, w, h);
    }
    XFlush(s.dpy);
}

}  // namespace

unsigned long ServerPixel(const X11Display::State& s, uint32_t rgb) {
    return Scale((rgb >> 16) & 0xFF, s.visual->red_mask) |
           Scale((rgb >> 8) & 0xFF, s.visual->green_mask) | Scale(rgb & 0xFF, s.visual->blue_mask);
}

void WaitForPut(X11Display::State& s, X11Surface& surface) {
    if (!surface.putPending) return;
    struct Match {
        int type;
        Drawable drawable;
    } match{s.shmCompletionType, surface.window};
    XEvent event;
    XIfEvent(
        s.dpy, &event,
        [](::Display*, XEvent* e, XPointer arg) -> Bool {
            const auto* m = reinterpret_cast<const Match*>(arg);
            return e->type == m->type &&
                   reinterpret_cast<XShmCompletionEvent*>(e)->drawable == m->drawable;
        },
        reinterpret_cast<XPointer>(&match));
    surface.putPending = false;
}

void FreeImage(X11Display::State& s, X11Surface& surface) {
    if (!surface.image) return;
    if (surface.shared) {
        WaitForPut(s, surface);
        XShmDetach(s.dpy, &surface.shm);
        XSync(s.dpy, False);
        shmdt(surface.shm.shmaddr);
        surface.image->data = nullptr;
        surface.shared = false;
        surface.lent = false;
    }
    XDestroyImage(surface.image);  // frees a plain image's buffer too
    surface.image = nullptr;
}

void PresentPixels(X11Display::State& s, X11Surface& surface, const Surface& pixels,
                   const RECT& dirty) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    RECT r = dirty;
    if (surface.lent) {
        // The lent memory stays while the window layer paints in it: other pixels of its
        // size are copied in, any other size cannot be shown.
        const bool own = pixels.Data() == reinterpret_cast<const uint32_t*>(surface.image->data);
        if (!own &&
            (pixels.width != surface.image->width || pixels.height != surface.image->height)) {
            return;
        }
        if (!Clip(r, surface.image->width, surface.image->height)) return;
        if (!own) CopyRect(s, *surface.image, pixels, r);
        Put(s, surface, r);
        return;
    }
    if (!surface.image || surface.image->width != pixels.width ||
        surface.image->height != pixels.height) {
        FreeImage(s, surface);
        if (s.shmUsable) surface.image = CreateSharedImage(s, surface, pixels.width, pixels.height);
        if (!surface.image) surface.image = CreatePlainImage(s, pixels.width, pixels.height);
        if (!surface.image) return;
        // A new image holds nothing yet: all of it is taken, not only what changed.
        r = RECT{0, 0, pixels.width, pixels.height};
    }
    if (!Clip(r, pixels.width, pixels.height)) return;
    WaitForPut(s, surface);
    CopyRect(s, *surface.image, pixels, r);
    Put(s, surface, r);
}

uint32_t* LendImage(X11Display::State& s, X11Surface& surface, int width, int height) {
    FreeImage(s, surface);  // what an earlier lend gave ends here
    if (width <= 0 || height <= 0 || !s.shmUsable) return nullptr;
    XImage* image = CreateSharedImage(s, surface, width, height);
    if (!image) return nullptr;
    surface.image = image;
    if (!SameLayout(*image) || image->bytes_per_line != width * 4) {
        // The surface's pixels would need converting: the display keeps a copy instead.
        FreeImage(s, surface);
        return nullptr;
    }
    surface.lent = true;
    return reinterpret_cast<uint32_t*>(image->data);
}

bool RepresentKept(X11Display::State& s, X11Surface& surface, const RECT& area) {
    if (!surface.image) return false;
    RECT r = area;
    if (Clip(r, surface.image->width, surface.image->height)) Put(s, surface, r);
    return true;
}

}  // namespace display
