// The X11 display: the connection, the windows of the surfaces, and input from the server
// turned into the platform's input events.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display/x11/cp1252.h"
#include "platform/display/x11/x11_keys.h"
#include "platform/display/x11/x11_state.h"

namespace display {

// ---- Protocol errors ----
// Xlib's own handler ends the process on any error; some are races that a client cannot
// avoid (focus given to a window the window manager has just unmapped), so ours reports
// and goes on, and a trap collects the errors of one request it watches.

namespace {

// The core protocol's number for SetInputFocus (Xproto.h would clash with the platform's
// BOOL).
constexpr unsigned char SET_INPUT_FOCUS_REQUEST = 42;

// Xlib passes an error handler no data of the caller's, so the trap and the handler share these
// two flags. They hold the state of one trap, so traps must not be nested: the inner one's end
// would switch the outer one off.
bool trapActive = false;
bool trapFailed = false;

// Xlib calls this while it reads from the connection, which may be well after the faulty request
// was made. It ignores the value returned. While a trap is active, each error just marks the trap
// as failed, focus errors included.
int OnProtocolError(::Display* dpy, XErrorEvent* error) {
    if (trapActive) {
        trapFailed = true;
        return 0;
    }
    // A refused focus change is dropped without a message: the window can stop being viewable
    // between our request and the server's handling of it.
    if (error->request_code == SET_INPUT_FOCUS_REQUEST) return 0;
    char text[160];
    XGetErrorText(dpy, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X11 display: %s (request %d.%d)\n", text, error->request_code,
                 error->minor_code);
    return 0;
}

int OnConnectionLost(::Display*) {
    std::fprintf(stderr, "X11 display: the connection to the X server was lost\n");
    // Xlib ends the process anyway if this handler returns. _Exit does so without running
    // destructors or atexit handlers, so no teardown code makes further calls on the dead
    // connection.
    std::_Exit(1);
}

}  // namespace

X11ErrorTrap::X11ErrorTrap(::Display* dpy) : dpy_(dpy) {
    // The sync comes before the handler and flags change, so errors of earlier requests reach the
    // previous handler and are not blamed on the watched one.
    XSync(dpy_, False);
    previous_ = XSetErrorHandler(OnProtocolError);
    trapActive = true;
    trapFailed = false;
}

X11ErrorTrap::~X11ErrorTrap() {
    // Errors still on their way must arrive while the trap is active. Once Failed has synced, this
    // round trip is skipped, so call Failed after the last request to be watched.
    if (!synced_) XSync(dpy_, False);
    trapActive = false;
    XSetErrorHandler(previous_);
}

// Requests are buffered and their errors come back later; the sync sends them and waits until the
// server has handled them, and only then does the flag hold the answer.
bool X11ErrorTrap::Failed() {
    XSync(dpy_, False);
    synced_ = true;
    return trapFailed;
}

// Takes one event of this type and window out of Xlib's queue and leaves all others there in
// order, so NextEvent still sees the input that arrived during the wait.
bool WaitForWindowEvent(::Display* dpy, Window window, int type, int timeoutMs, XEvent* out) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (XCheckTypedWindowEvent(dpy, window, type, out)) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The remaining time is cut to whole milliseconds, so less than one left counts as
        // expired.
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(dpy), POLLIN, 0};
        // The connection also wakes for events of other windows, so the time left is worked out
        // anew each round and the total wait stays within the deadline. An interrupted poll just
        // leads to another check.
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

// ---- Opening ----

namespace {

unsigned int FindAltMask(::Display* dpy) {
    // Alt is whichever modifier holds the Alt key; Mod1 on nearly every keyboard map.
    XModifierKeymap* map = XGetModifierMapping(dpy);
    // Stays in force when the map cannot be read or no key gives Alt_L.
    unsigned int mask = Mod1Mask;
    const KeyCode alt = XKeysymToKeycode(dpy, XK_Alt_L);
    // The map is a flat table with max_keypermod key codes for each modifier, and 0 marks an empty
    // slot. The test of alt keeps a missing Alt key, also 0, from matching such a slot.
    for (int mod = Mod1MapIndex; map && alt && mod <= Mod5MapIndex; ++mod) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            if (map->modifiermap[mod * map->max_keypermod + k] == alt) {
                // Modifier masks are bits at the modifier's index: Mod1 has index 3 and mask 1 <<
                // 3, which is 8.
                mask = 1u << mod;
                // Moves the outer loop past its end, since the break leaves the inner loop alone.
                mod = Mod5MapIndex + 1;
                break;
            }
        }
    }
    if (map) XFreeModifiermap(map);
    return mask;
}

void InternAtoms(::Display* dpy, X11Atoms& atoms) {
    const char* names[] = {"WM_PROTOCOLS",
                           "WM_DELETE_WINDOW",
                           "_NET_WM_NAME",
                           "UTF8_STRING",
                           "_NET_WM_WINDOW_TYPE",
                           "_NET_WM_WINDOW_TYPE_DIALOG",
                           "_NET_FRAME_EXTENTS",
                           "_NET_REQUEST_FRAME_EXTENTS",
                           "_NET_SUPPORTING_WM_CHECK",
                           "_NET_WM_PID",
                           "CLIPBOARD",
                           "PLATFORM_PASTE"};
    // Runs parallel to names: entry i receives the atom of name i. A new atom must go in at the
    // same position in both lists.
    Atom* out[] = {&atoms.wmProtocols,
                   &atoms.wmDeleteWindow,
                   &atoms.netWmName,
                   &atoms.utf8String,
                   &atoms.netWmWindowType,
                   &atoms.netWmWindowTypeDialog,
                   &atoms.netFrameExtents,
                   &atoms.netRequestFrameExtents,
                   &atoms.netSupportingWmCheck,
                   &atoms.netWmPid,
                   &atoms.clipboard,
                   &atoms.pasteTarget};
    constexpr int count = sizeof names / sizeof names[0];
    Atom values[count];
    // One call fetches all atoms in a single round trip. False asks the server to create names
    // that it does not know yet.
    XInternAtoms(dpy, const_cast<char**>(names), count, False, values);
    for (int i = 0; i < count; ++i) *out[i] = values[i];
}

}  // namespace

// Gives nullptr on failure and, if reason is not null, a message in it. The visual is checked
// before anything is created on the connection, so that failure has just the connection to close.
std::unique_ptr<X11Display> OpenX11Display(std::string* reason, const X11Options& options) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        if (reason) *reason = "no X display to open: DISPLAY is not set";
        return nullptr;
    }
    ::Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        if (reason) *reason = std::string("cannot open the X display \"") + name + "\"";
        return nullptr;
    }
    auto s = std::make_unique<X11Display::State>();
    s->dpy = dpy;
    s->screen = DefaultScreen(dpy);
    s->root = RootWindow(dpy, s->screen);
    s->visual = DefaultVisual(dpy, s->screen);
    s->depth = DefaultDepth(dpy, s->screen);
    if (s->visual->c_class != TrueColor || (s->depth != 24 && s->depth != 16)) {
        if (reason) {
            *reason = std::string("the X display \"") + name +
                      "\" has no 24- or 16-bit TrueColor default visual";
        }
        XCloseDisplay(dpy);
        return nullptr;
    }
    // Both handlers are process-wide settings of Xlib, not tied to this connection. They go in
    // before the first requests that create something.
    XSetErrorHandler(OnProtocolError);
    XSetIOErrorHandler(OnConnectionLost);
    InternAtoms(dpy, s->atoms);
    s->gc = XCreateGC(dpy, s->root, 0, nullptr);
    s->altMask = FindAltMask(dpy);
    // Held keys repeat as presses alone, as the platform's repeated key-downs do.
    XkbSetDetectableAutoRepeat(dpy, True, nullptr);
    // Whether the server can reach our memory shows only when the first image is
    // attached (a remote server has the extension too); that attach falls back if not.
    if (options.sharedMemory && XShmQueryExtension(dpy)) {
        s->shmUsable = true;
        // Extension events get their numbers from the server at run time, so NextEvent compares
        // with this value instead of a constant.
        s->shmCompletionType = XShmGetEventBase(dpy) + ShmCompletion;
    }
    return std::unique_ptr<X11Display>(new X11Display(std::move(s)));
}

X11Display::X11Display(std::unique_ptr<State> state) : s_(std::move(state)) {}

X11Display::~X11Display() {
    // Windows, helper and graphics context need the connection to be freed, so closing it comes
    // last. DestroySurface empties slots without shrinking the vector, so the loop's bounds hold.
    for (size_t i = 0; i < s_->surfaces.size(); ++i) {
        if (s_->surfaces[i]) DestroySurface(static_cast<int>(i));
    }
    if (s_->helper) XDestroyWindow(s_->dpy, s_->helper);
    XFreeGC(s_->dpy, s_->gc);
    XCloseDisplay(s_->dpy);
}

// Gives nullptr for -1, for ids out of range and for destroyed surfaces, whose slots stay empty.
// Ids are indices, so slots must not be erased or later surfaces would change their ids.
X11Surface* X11Display::State::Find(int surface) const {
    if (surface < 0 || static_cast<size_t>(surface) >= surfaces.size()) return nullptr;
    return surfaces[surface].get();
}

// Gives -1 for a window that is no surface, such as the clipboard helper or one destroyed while
// its events were still on the way.
int X11Display::State::FindByWindow(Window window) const {
    for (size_t i = 0; i < surfaces.size(); ++i) {
        if (surfaces[i] && surfaces[i]->window == window) return static_cast<int>(i);
    }
    return -1;
}

bool X11Display::UsesSharedMemory() const {
    return s_->shmUsable;
}

unsigned long X11Display::NativeWindow(int surface) const {
    const X11Surface* found = s_->Find(surface);
    return found ? found->window : 0;
}

void X11Display::Sync() {
    XSync(s_->dpy, False);
}

// ---- Windows ----

int X11Display::CreateSurface(int owner) {
    // The window starts unmapped at 1 by 1, since X refuses a size of zero; PlaceSurface gives the
    // real size and ShowSurface maps it.
    State& s = *s_;
    auto surface = std::make_unique<X11Surface>();
    surface->owner = owner;
    XSetWindowAttributes attributes{};
    // The 3-D face colour fills a window for the moment between mapping and first present.
    attributes.background_pixel = ServerPixel(s, 0xC0C0C0);
    // On a change of size the server keeps the old contents at the top left instead of discarding
    // them.
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | StructureNotifyMask |
                            PropertyChangeMask;
    surface->window = XCreateWindow(s.dpy, s.root, 0, 0, 1, 1, 0, s.depth, InputOutput, s.visual,
                                    CWBackPixel | CWBitGravity | CWEventMask, &attributes);
    const Window window = surface->window;
    // With this protocol announced, the close box sends a ClientMessage, which NextEvent turns
    // into CloseRequest, and the window itself stays.
    XSetWMProtocols(s.dpy, window, &s.atoms.wmDeleteWindow, 1);
    XChangeProperty(s.dpy, window, s.atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&s.atoms.netWmWindowTypeDialog), 1);
    // Xlib reads format 32 properties as an array of long, even where long has 64 bits, so the pid
    // must be widened before its address is passed.
    const long pid = getpid();
    XChangeProperty(s.dpy, window, s.atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(s.dpy, window, &hints);
    XClassHint classHint{};
    classHint.res_name = program_invocation_short_name;
    classHint.res_class = program_invocation_short_name;
    XSetClassHint(s.dpy, window, &classHint);
    // An owner of -1 or a destroyed one is not found, and the window then stands on its own.
    // Otherwise the window manager learns which window it belongs to.
    if (X11Surface* ownerSurface = s.Find(owner)) {
        XSetTransientForHint(s.dpy, window, ownerSurface->window);
    }
    s.surfaces.push_back(std::move(surface));
    return static_cast<int>(s.surfaces.size() - 1);
}

void X11Display::DestroySurface(int surface) {
    State& s = *s_;
    X11Surface* found = s.Find(surface);
    if (!found) return;
    // Hiding comes first, while the surface still has its window and owner, so that the keyboard
    // focus goes back to the owner.
    if (found->mapped) ShowSurface(surface, false);
    FreeImage(s, *found);
    XDestroyWindow(s.dpy, found->window);
    XFlush(s.dpy);
    s.surfaces[surface].reset();
    // Drops input already translated for this surface, so that NextEvent does not hand out a dead
    // id. Events still in Xlib's queue are dropped there, as FindByWindow no longer knows the
    // window.
    std::erase_if(s.queued, [surface](const InputEvent& e) { return e.surface == surface; });
}

void X11Display::PlaceSurface(int surface, int x, int y, int width, int height) {
    State& s = *s_;
    X11Surface* found = s.Find(surface);
    if (!found) return;
    // X rejects windows of zero width or height, so an empty client area becomes one pixel.
    found->width = width > 0 ? width : 1;
    found->height = height > 0 ? height : 1;
    // Static gravity: (x, y) is where the client area goes, whatever frame the window
    // manager puts round it, as the window layer counts it.
    XSizeHints hints{};
    hints.flags = PPosition | USPosition | PSize | PMinSize | PMaxSize | PWinGravity;
    hints.x = x;
    hints.y = y;
    // Equal least and greatest sizes tell the window manager that the user may not resize the
    // window. They are set before the resize below, so that it is judged by the new limits and not
    // the old ones.
    hints.width = hints.min_width = hints.max_width = found->width;
    hints.height = hints.min_height = hints.max_height = found->height;
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(s.dpy, found->window, &hints);
    XMoveResizeWindow(s.dpy, found->window, x, y, static_cast<unsigned>(found->width),
                      static_cast<unsigned>(found->height));
    XFlush(s.dpy);
}

void X11Display::ShowSurface(int surface, bool visible) {
    State& s = *s_;
    X11Surface* found = s.Find(surface);
    // A repeated call does nothing, so showing a visible surface again does not raise it. The flag
    // records what was last asked for, not what the server has confirmed.
    if (!found || found->mapped == visible) return;
    found->mapped = visible;
    if (visible) {
        XMapRaised(s.dpy, found->window);
    } else {
        XUnmapWindow(s.dpy, found->window);
        // Without a window manager nobody hands the keyboard back to the owner.
        const X11Surface* owner = s.Find(found->owner);
        // The server refuses the focus to a window that is not viewable, so a hidden owner is left
        // out.
        if (owner && owner->mapped) {
            XSetInputFocus(s.dpy, owner->window, RevertToParent, CurrentTime);
        }
    }
    // Xlib buffers requests; without the flush the change could wait until the program next reads
    // events.
    XFlush(s.dpy);
}

void X11Display::SetSurfaceTitle(int surface, const char* title) {
    State& s = *s_;
    X11Surface* found = s.Find(surface);
    if (!found) return;
    const std::string utf8 = cp1252::ToUtf8(title ? title : "");
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    // The length counts UTF-8 bytes, not characters: a title holding just the euro sign has length
    // 3.
    const int length = static_cast<int>(utf8.size());
    XChangeProperty(s.dpy, found->window, XA_WM_NAME, s.atoms.utf8String, 8, PropModeReplace, bytes,
                    length);
    XChangeProperty(s.dpy, found->window, s.atoms.netWmName, s.atoms.utf8String, 8, PropModeReplace,
                    bytes, length);
    XFlush(s.dpy);
}

void X11Display::Present(int surface, const Surface& pixels, const RECT& dirty) {
    // A destroyed or unknown surface is ignored here, while LendPixels answers nullptr for it,
    // which makes SizeSurfacePixels use memory of its own.
    X11Surface* found = s_->Find(surface);
    if (found) PresentPixels(*s_, *found, pixels, dirty);
}

uint32_t* X11Display::LendPixels(int surface, int width, int height) {
    X11Surface* found = s_->Find(surface);
    return found ? LendImage(*s_, *found, width, height) : nullptr;
}

SIZE X11Display::ScreenSize() {
    return SIZE{DisplayWidth(s_->dpy, s_->screen), DisplayHeight(s_->dpy, s_->screen)};
}

FrameMetrics X11Display::Frame(bool hasCaption) {
    // Asked of the window manager once, since asking costs a round trip through it.
    if (!s_->frameKnown) {
        s_->frame = ReadFrameExtents(*s_);
        s_->frameKnown = true;
    }
    if (hasCaption) return s_->frame;
    // The caption sits in the top of the frame; a window without one would have the
    // frame's plain border there, as thick as the bottom edge.
    FrameMetrics border = s_->frame;
    // Works on a copy, so the cached frame keeps its caption. Extents of 4 left, 24 top, 4 right
    // and 4 bottom become 4 on every side.
    border.top = border.bottom;
    return border;
}

void X11Display::Beep() {
    // Zero percent means the keyboard's base volume, not silence.
    XBell(s_->dpy, 0);
    XFlush(s_->dpy);
}

std::string X11Display::ClipboardText() {
    // Can block for about a second at worst: two selections, each asked for two targets, with 250
    // ms for each answer.
    return ReadClipboard(*s_);
}

// ---- Input ----

namespace {

// The state in an X event is the one just before it, so pressing Shift itself reports shift as
// false and releasing it reports true.
void SetModifiers(InputEvent& e, unsigned int state, unsigned int altMask) {
    e.shift = (state & ShiftMask) != 0;
    e.ctrl = (state & ControlMask) != 0;
    e.alt = (state & altMask) != 0;
}

// The next queued event, when it is another move of the same window: moves in a row are
// worth only their last position.
bool MotionFollows(::Display* dpy, Window window) {
    // XPeekEvent blocks on an empty queue, so the count is checked first. QueuedAlready counts
    // just what Xlib has read, without touching the connection.
    if (XEventsQueued(dpy, QueuedAlready) == 0) return false;
    XEvent next;
    XPeekEvent(dpy, &next);
    return next.type == MotionNotify && next.xmotion.window == window;
}

}  // namespace

// X events are translated into s.queued and handed out from there, because one X event can give
// two input events, as a key press does, or none. The loop goes on until something is queued or,
// without wait, nothing is pending.
bool X11Display::NextEvent(InputEvent& event, bool wait) {
    State& s = *s_;
    for (;;) {
        if (!s.queued.empty()) {
            event = s.queued.front();
            s.queued.pop_front();
            return true;
        }
        // XPending also sends buffered requests and reads what has arrived; with wait set,
        // XNextEvent does both and blocks.
        if (!wait && XPending(s.dpy) == 0) return false;
        XEvent xe;
        XNextEvent(s.dpy, &xe);
        if (xe.type == s.shmCompletionType) {
            const auto& done = reinterpret_cast<const XShmCompletionEvent&>(xe);
            const int id = s.FindByWindow(done.drawable);
            // The server has finished reading the shared image of this surface. The surface may be
            // gone by now, hence the test of the id.
            if (id >= 0) s.surfaces[id]->putPending = false;
            continue;
        }
        const int id = s.FindByWindow(xe.xany.window);
        // Events of windows that are not surfaces end here, before the id is used as an index.
        if (id < 0) continue;
        X11Surface& surface = *s.surfaces[id];
        InputEvent e;
        e.surface = id;
        switch (xe.type) {
            case Expose: {
                // X gives a position and a size, RECT wants exclusive right and bottom edges: x 10
                // with width 5 becomes 10 to 15.
                const RECT area{xe.xexpose.x, xe.xexpose.y, xe.xexpose.x + xe.xexpose.width,
                                xe.xexpose.y + xe.xexpose.height};
                // When RepresentKept answers true the window layer hears nothing; otherwise the
                // area goes to it as an event to repaint.
                if (RepresentKept(s, surface, area)) break;
                // The X headers define Expose as a macro, which is what the case label above uses,
                // so the platform's enumerator cannot be written by its own name here.
                e.kind = EXPOSE_EVENT;
                e.rect = area;
                s.queued.push_back(e);
                break;
            }
            // The focus is asked for here and not in ShowSurface, because the server refuses it to
            // a window that is not yet mapped.
            case MapNotify:
                // The newest window shown is the one the user works in; a window manager
                // may decide otherwise, and then this request is only a hint.
                XSetInputFocus(s.dpy, surface.window, RevertToParent, CurrentTime);
                break;
            case ButtonPress:
            case ButtonRelease:
                if (xe.xbutton.button != Button1) break;
                e.kind = xe.type == ButtonPress ? EventKind::MouseDown : EventKind::MouseUp;
                e.x = xe.xbutton.x;
                e.y = xe.xbutton.y;
                SetModifiers(e, xe.xbutton.state, s.altMask);
                s.queued.push_back(e);
                break;
            case MotionNotify:
                // With moves to x 5, 6 and 7 queued in a row, the first two are dropped and the
                // third is delivered. A click in between stops the merging, so the position before
                // it is kept.
                if (MotionFollows(s.dpy, surface.window)) break;
                e.kind = EventKind::MouseMove;
                e.x = xe.xmotion.x;
                e.y = xe.xmotion.y;
                SetModifiers(e, xe.xmotion.state, s.altMask);
                s.queued.push_back(e);
                break;
            case KeyPress:
            case KeyRelease: {
                char text[16];
                KeySym typed = NoSymbol;
                XLookupString(&xe.xkey, text, sizeof text, &typed, nullptr);
                // The key's code comes from what it types (Shift+Tab is ISO_Left_Tab, the
                // number pad follows Num Lock), else from its plain meaning (Shift+1 is '1').
                UINT vk = VirtualKeyFromKeysym(typed);
                if (vk == 0) vk = VirtualKeyFromKeysym(XLookupKeysym(&xe.xkey, 0));
                SetModifiers(e, xe.xkey.state, s.altMask);
                // A key without a virtual key code gives no KeyDown or KeyUp, but its press can
                // still give a Char below.
                if (vk != 0) {
                    e.kind = xe.type == KeyPress ? EventKind::KeyDown : EventKind::KeyUp;
                    e.key = vk;
                    s.queued.push_back(e);
                }
                // Characters come from presses alone, repeats of a held key included, and not
                // while Ctrl is held. Queued after the KeyDown, the Char keeps the order that the
                // interface promises.
                if (xe.type == KeyPress && !e.ctrl) {
                    const int ch = cp1252::FromUnicode(UnicodeFromKeysym(typed));
                    // Leaves out -1, for characters that Windows-1252 lacks, and 0.
                    if (ch > 0) {
                        e.kind = EventKind::Char;
                        // The same event object is reused, so the key code is cleared while
                        // surface and modifiers carry over.
                        e.key = 0;
                        e.ch = static_cast<BYTE>(ch);
                        s.queued.push_back(e);
                    }
                }
                break;
            }
            case ClientMessage:
                // WM_PROTOCOLS messages carry the protocol's atom in their first data word, so
                // both are compared before the message counts as a request to close.
                if (xe.xclient.message_type == s.atoms.wmProtocols &&
                    static_cast<Atom>(xe.xclient.data.l[0]) == s.atoms.wmDeleteWindow) {
                    e.kind = EventKind::CloseRequest;
                    s.queued.push_back(e);
                }
                break;
            // Other events that CreateSurface selected, such as property changes, are consumed
            // without a result, and the loop fetches the next one.
            default:
                break;
        }
    }
}

}  // namespace display
