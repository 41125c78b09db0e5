// Pasting: the text of the CLIPBOARD selection, else of PRIMARY, asked of its owner as
// UTF-8 or as Latin-1 and turned into Windows-1252. An owner that does not answer in a
// quarter of a second is given up; the edits that paste hold a few characters, so texts
// longer than 64 KiB are cut and incremental (INCR) transfers are not followed.

#include "platform/display/x11/cp1252.h"
#include "platform/display/x11/x11_state.h"

namespace display {

namespace {

constexpr int OWNER_TIMEOUT_MS = 250;
constexpr long MOST_WORDS = 64 * 1024 / 4;  // XGetWindowProperty counts in 32-bit words

Window Helper(X11Display::State& s) {
    if (!s.helper) {
        XSetWindowAttributes attributes{};
        s.helper = XCreateWindow(s.dpy, s.root, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, 0,
                                 &attributes);
    }
    return s.helper;
}

// One request of the selection as one target; false when the owner refuses or is silent.
bool Convert(X11Display::State& s, Atom selection, Atom target, std::string* text) {
    const Window helper = Helper(s);
    XDeleteProperty(s.dpy, helper, s.atoms.pasteTarget);
    XConvertSelection(s.dpy, selection, target, s.atoms.pasteTarget, helper, CurrentTime);
    XEvent event;
    if (!WaitForWindowEvent(s.dpy, helper, SelectionNotify, OWNER_TIMEOUT_MS, &event)) {
        return false;
    }
    if (event.xselection.property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(s.dpy, helper, s.atoms.pasteTarget, 0, MOST_WORDS, True,
                                          AnyPropertyType, &type, &format, &count, &after, &data);
    bool ok = false;
    if (status == Success && data && format == 8 && (type == target)) {
        const std::string_view bytes(reinterpret_cast<const char*>(data), count);
        *text = type == XA_STRING ? cp1252::FromLatin1(bytes) : cp1252::FromUtf8(bytes);
        ok = true;
    }
    if (data) XFree(data);
    return ok;
}

}  // namespace

std::string ReadClipboard(X11Display::State& s) {
    for (const Atom selection : {s.atoms.clipboard, static_cast<Atom>(XA_PRIMARY)}) {
        if (XGetSelectionOwner(s.dpy, selection) == None) continue;
        std::string text;
        if (Convert(s, selection, s.atoms.utf8String, &text) ||
            Convert(s, selection, XA_STRING, &text)) {
            return text;
        }
    }
    return {};
}

}  // namespace display
