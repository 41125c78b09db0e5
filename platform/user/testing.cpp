// Test helpers over the headless display.
#include "platform/user/testing.h"

#include <cctype>

#include "platform/user/window_table.h"

using namespace user_internal;

namespace user_testing {

// Scripts input for the headless display and reads back what was presented on it. The first call
// creates the display and installs it; later calls share that one object, which lives to the end
// of the run. The mouse and key helpers only queue events, and nothing reacts until a modal loop
// fetches them, so a test queues input before opening a dialog or from an idle action while one
// runs.
display::HeadlessDisplay& Headless() {
    static display::HeadlessDisplay* headless = [] {
        auto* d = new display::HeadlessDisplay();
        display::SetDisplay(d);
        return d;
    }();
    return *headless;
}

void ResetHeadless() {
    Headless().Reset();
}

void RunWhenIdle(std::function<void()> action) {
    Headless().QueueIdle(std::move(action));
}

namespace {

void PushMouse(display::EventKind kind, HWND window, int x, int y) {
    HWND top = TopLevelOf(window);
    Window* t = Find(top);
    if (t == nullptr) return;
    POINT p{x, y};
    // Events carry coordinates relative to the top-level window's client area, so the point goes
    // through the screen: (5, 5) in a control placed at (30, 40) becomes (35, 45).
    ClientToScreen(window, &p);
    ScreenToClient(top, &p);
    display::InputEvent e;
    e.kind = kind;
    e.surface = t->surface;
    e.x = p.x;
    e.y = p.y;
    Headless().PushEvent(e);
}

int ActiveSurface() {
    // Looked up when the key is queued, not when it is delivered; with no modal dialog running,
    // the event carries surface -1.
    Window* w = Find(InnermostModalDialog());
    return w != nullptr ? w->surface : -1;
}

void PushKey(display::EventKind kind, UINT vk, BYTE ch, bool shift, bool ctrl, bool alt) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = ActiveSurface();
    e.key = vk;
    e.ch = ch;
    e.shift = shift;
    e.ctrl = ctrl;
    e.alt = alt;
    Headless().PushEvent(e);
}

// Answers 0 for keys without a character here, shifted digits among them, and PressKey then sends
// no Char event.
BYTE CharOfKey(UINT vk, bool shift) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<BYTE>(shift ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9' && !shift) return static_cast<BYTE>(vk);
    if (vk == VK_SPACE) return ' ';
    return 0;
}

}  // namespace

void MouseDownAt(HWND window, int x, int y) {
    PushMouse(display::EventKind::MouseDown, window, x, y);
}
void MouseMoveTo(HWND window, int x, int y) {
    PushMouse(display::EventKind::MouseMove, window, x, y);
}
void MouseUpAt(HWND window, int x, int y) {
    PushMouse(display::EventKind::MouseUp, window, x, y);
}

void ClickAt(HWND window, int x, int y) {
    MouseDownAt(window, x, y);
    MouseUpAt(window, x, y);
}

void ClickControl(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    RECT r;
    GetClientRect(control, &r);
    // Client rectangles start at 0, 0, so halving the far edges gives the middle: 80 by 28 is
    // clicked at 40, 14.
    ClickAt(control, r.right / 2, r.bottom / 2);
}

void KeyDown(UINT vk, bool shift, bool ctrl, bool alt) {
    PushKey(display::EventKind::KeyDown, vk, 0, shift, ctrl, alt);
}

void KeyUp(UINT vk, bool shift, bool ctrl, bool alt) {
    PushKey(display::EventKind::KeyUp, vk, 0, shift, ctrl, alt);
}

void PressKey(UINT vk, bool shift, bool ctrl, bool alt) {
    KeyDown(vk, shift, ctrl, alt);
    // The character goes between the down and the up, and holding ctrl or alt does not suppress
    // it.
    BYTE ch = CharOfKey(vk, shift);
    if (ch != 0) PushKey(display::EventKind::Char, vk, ch, shift, ctrl, alt);
    KeyUp(vk, shift, ctrl, alt);
}

void TypeText(const char* text) {
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        // The cast comes first because the cctype functions are undefined for negative char
        // values.
        auto ch = static_cast<BYTE>(*p);
        // Punctuation keeps key 0 and is told apart only by its Char event. A letter uses its
        // capital as the key, so 'a' and 'A' differ in shift and character.
        UINT vk = 0;
        if (std::isalnum(ch)) vk = static_cast<UINT>(std::toupper(ch));
        if (ch == ' ') vk = VK_SPACE;
        bool shift = std::isupper(ch) != 0;
        PushKey(display::EventKind::KeyDown, vk, 0, shift, false, false);
        PushKey(display::EventKind::Char, vk, ch, shift, false, false);
        PushKey(display::EventKind::KeyUp, vk, 0, shift, false, false);
    }
}

void RequestClose(HWND topLevel) {
    Window* t = Find(topLevel);
    if (t == nullptr) return;
    display::InputEvent e;
    e.kind = display::EventKind::CloseRequest;
    e.surface = t->surface;
    Headless().PushEvent(e);
}

HWND ActiveDialog() {
    return InnermostModalDialog();
}

int BeepCount() {
    return Headless().BeepCount();
}

std::string MessageBoxText(HWND box) {
    char text[1024];
    // 0xFFFF must match kTextId in message_box.cpp. Text beyond the buffer's 1023 characters is
    // cut.
    GetDlgItemText(box, 0xFFFF, text, sizeof text);
    return text;
}

const display::HeadlessDisplay::SurfaceState* SurfaceOf(HWND topLevel) {
    Window* t = Find(topLevel);
    return t != nullptr ? Headless().SurfaceInfo(t->surface) : nullptr;
}

uint32_t PresentedPixel(HWND window, int x, int y) {
    const auto* s = SurfaceOf(TopLevelOf(window));
    if (s == nullptr) return 0xFFFFFFFF;
    POINT p{x, y};
    ClientToScreen(window, &p);
    ScreenToClient(TopLevelOf(window), &p);
    // The bounds are those of the whole surface, not of the given window. The failure value cannot
    // be mistaken for a colour, whose top byte is 0.
    if (p.x < 0 || p.y < 0 || p.x >= s->pixels.width || p.y >= s->pixels.height) return 0xFFFFFFFF;
    return s->pixels.Row(p.y)[p.x];
}

}  // namespace user_testing
