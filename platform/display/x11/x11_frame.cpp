// The window manager's frame round a client area, from _NET_FRAME_EXTENTS. A window
// manager that publishes them answers a request for a window not yet mapped; without
// one (plain Xvfb, a bare server) windows go unframed and the frame is zero.

#include "platform/display/x11/x11_state.h"

namespace display {

namespace {

constexpr int WINDOW_MANAGER_TIMEOUT_MS = 200;

bool ReadExtents(X11Display::State& s, Window window, FrameMetrics* frame) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(s.dpy, window, s.atoms.netFrameExtents, 0, 4, False,
                                          XA_CARDINAL, &type, &format, &count, &after, &data);
    const bool ok = status == Success && data && format == 32 && count == 4;
    if (ok) {
        const auto* v = reinterpret_cast<const long*>(data);  // left, right, top, bottom
        *frame = FrameMetrics{static_cast<int>(v[0]), static_cast<int>(v[2]),
                              static_cast<int>(v[1]), static_cast<int>(v[3])};
    }
    if (data) XFree(data);
    return ok;
}

// The window the root's _NET_SUPPORTING_WM_CHECK names, or 0.
Window CheckWindow(X11Display::State& s, Window of) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(s.dpy, of, s.atoms.netSupportingWmCheck, 0, 1, False, XA_WINDOW, &type,
                       &format, &count, &after, &data);
    const Window named = data && count == 1 && format == 32 ? *reinterpret_cast<Window*>(data) : 0;
    if (data) XFree(data);
    return named;
}

// A window manager that follows the desktop conventions names a window of its own on the
// root, which names itself again; a manager that has gone leaves the root's word behind
// and its window gone.
bool WindowManagerRuns(X11Display::State& s) {
    const Window named = CheckWindow(s, s.root);
    if (named == 0) return false;
    X11ErrorTrap trap(s.dpy);
    const Window self = CheckWindow(s, named);
    return !trap.Failed() && self == named;
}

}  // namespace

FrameMetrics ReadFrameExtents(X11Display::State& s) {
    FrameMetrics frame{};
    for (const auto& surface : s.surfaces) {
        if (surface && surface->mapped && ReadExtents(s, surface->window, &frame)) return frame;
    }
    if (!WindowManagerRuns(s)) return frame;
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(s.dpy, s.root, 0, 0, 100, 100, 0, CopyFromParent,
                                       InputOutput, CopyFromParent, CWEventMask, &attributes);
    const Atom dialog = s.atoms.netWmWindowTypeDialog;
    XChangeProperty(s.dpy, probe, s.atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialog), 1);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = s.atoms.netRequestFrameExtents;
    request.xclient.format = 32;
    XSendEvent(s.dpy, s.root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
    XEvent change;
    while (WaitForWindowEvent(s.dpy, probe, PropertyNotify, WINDOW_MANAGER_TIMEOUT_MS, &change)) {
        if (change.xproperty.atom == s.atoms.netFrameExtents) {
            ReadExtents(s, probe, &frame);
            break;
        }
    }
    XDestroyWindow(s.dpy, probe);
    return frame;
}

}  // namespace display
