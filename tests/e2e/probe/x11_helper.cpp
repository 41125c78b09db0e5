// What a test needs done on the X server that xdotool does not do:
//   x11_helper close WINDOW-ID
//     asks the window to close as a window manager's close box does (WM_DELETE_WINDOW);
//   x11_helper frames LEFT RIGHT TOP BOTTOM
//     stands in for a window manager's frame conventions: announces itself on the root
//     window and answers every _NET_REQUEST_FRAME_EXTENTS with those extents; prints
//     "ready" and runs until it is killed (it manages nothing else);
//   x11_helper bells
//     prints "listening", then "bell" at every bell rung on the display (XKB's bell
//     notices, which the server sends whether or not it has a speaker);
//   x11_helper own [--string-only] CLIPBOARD|PRIMARY utf8-text
//     holds the selection with the text, as an editor does after Copy, serving TARGETS,
//     UTF8_STRING and STRING (Latin-1), or STRING alone; prints "owned" once it holds it
//     and runs until it is killed.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// UTF-8 to Latin-1; characters beyond it become '?', as a careful owner would.
std::string Latin1(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b), ++i;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned c = ((b & 0x1Fu) << 6) | (utf8[i + 1] & 0x3F);
            out += c <= 0xFF ? static_cast<char>(c) : '?';
            i += 2;
        } else {
            out += '?';
            i += (b & 0xF0) == 0xE0 ? 3 : 4;
        }
    }
    return out;
}

int Close(Display* dpy, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &message);
    XCloseDisplay(dpy);
    return 0;
}

int Bells(Display* dpy) {
    int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion, opcode = 0;
    if (!XkbQueryExtension(dpy, &opcode, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "x11_helper: the server has no XKB\n");
        return 1;
    }
    XkbSelectEvents(dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(dpy, False);
    std::printf("listening\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == event && reinterpret_cast<XkbAnyEvent&>(e).xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}

int Frames(Display* dpy, char** extents) {
    long values[4];
    for (int i = 0; i < 4; ++i) values[i] = std::strtol(extents[i], nullptr, 10);
    const Window root = DefaultRootWindow(dpy);
    const Window self = XCreateSimpleWindow(dpy, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom request = XInternAtom(dpy, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom frame = XInternAtom(dpy, "_NET_FRAME_EXTENTS", False);
    XChangeProperty(dpy, self, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&self), 1);
    XChangeProperty(dpy, root, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&self), 1);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == ClientMessage && e.xclient.message_type == request) {
            XChangeProperty(dpy, e.xclient.window, frame, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(values), 4);
            XFlush(dpy);
        }
    }
}

int Own(Display* dpy, int argc, char** argv) {
    int first = 0;
    bool stringOnly = false;
    if (argc > 0 && std::strcmp(argv[0], "--string-only") == 0) stringOnly = true, first = 1;
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: x11_helper own [--string-only] CLIPBOARD|PRIMARY text\n");
        return 2;
    }
    const Atom selection = XInternAtom(dpy, argv[first], False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    const Atom targets = XInternAtom(dpy, "TARGETS", False);
    const std::string text = argv[first + 1];
    const std::string latin1 = Latin1(text);
    const Window window = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(dpy, selection, window, CurrentTime);
    if (XGetSelectionOwner(dpy, selection) != window) {
        std::fprintf(stderr, "x11_helper: the selection was not given\n");
        return 1;
    }
    std::printf("owned\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type != SelectionRequest) continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XSelectionEvent answer{};
        answer.type = SelectionNotify;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.time = request.time;
        answer.property = request.property != None ? request.property : request.target;
        if (request.target == targets) {
            const Atom both[] = {targets, utf8, XA_STRING};
            const Atom latin1Only[] = {targets, XA_STRING};
            XChangeProperty(dpy, request.requestor, answer.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(stringOnly ? latin1Only : both),
                            stringOnly ? 2 : 3);
        } else if (request.target == utf8 && !stringOnly) {
            XChangeProperty(dpy, request.requestor, answer.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
        } else if (request.target == XA_STRING) {
            XChangeProperty(dpy, request.requestor, answer.property, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(latin1.data()),
                            static_cast<int>(latin1.size()));
        } else {
            answer.property = None;
        }
        XSendEvent(dpy, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
        XFlush(dpy);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "x11_helper: cannot open the display\n");
        return 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        return Close(dpy, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    }
    if (argc == 2 && std::strcmp(argv[1], "bells") == 0) return Bells(dpy);
    if (argc == 6 && std::strcmp(argv[1], "frames") == 0) return Frames(dpy, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "own") == 0) return Own(dpy, argc - 2, argv + 2);
    std::fprintf(stderr,
                 "usage: x11_helper close WINDOW-ID | frames L R T B | bells | own [--string-only] "
                 "SELECTION text\n");
    return 2;
}
