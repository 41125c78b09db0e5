// A window on the X11 display, driven from outside: it shows a known pattern and prints
// every input event it gets, one line each, so that a test can send real X input and read
// what the display made of it.
//
// Usage: display_probe [--no-shm] [--late] x y width height title
// With --late nothing is presented before the window shows; the probe presents the whole
// pattern at its first Expose, as the window layer repaints what it is told was lost.
// Lines: "ready shm=<0|1> window=<id> frame=<l>,<t>,<r>,<b> screen=<w>x<h> border=<l>,<t>,
// <r>,<b>" (the frame with and without a caption), then one per
// event. The characters it gets also act: 'p' paints a 20x20 green square at the last
// mouse-down point and presents only that square; 'o' opens an owned window (100x60, at
// x+30, y+30, titled "<title> owned") and 'x' closes it again; 'v' prints the clipboard;
// 'b' beeps. A close request ends it with status 0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display/x11/x11_display.h"

namespace {

constexpr uint32_t LEFT_COLOUR = 0xFF0000;   // left half
constexpr uint32_t RIGHT_COLOUR = 0x0000FF;  // right half
constexpr uint32_t MARK_COLOUR = 0x00FF00;   // what 'p' paints
constexpr uint32_t OWNED_COLOUR = 0xFFFF00;

const char* KindName(display::EventKind kind) {
    using display::EventKind;
    switch (kind) {
        case EventKind::MouseDown:
            return "MouseDown";
        case EventKind::MouseUp:
            return "MouseUp";
        case EventKind::MouseMove:
            return "MouseMove";
        case EventKind::KeyDown:
            return "KeyDown";
        case EventKind::KeyUp:
            return "KeyUp";
        case EventKind::Char:
            return "Char";
        case EventKind::CloseRequest:
            return "CloseRequest";
        case EventKind::Expose:
            return "Expose";
        default:
            return "None";
    }
}

void Fill(Surface& s, int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1 && y < s.height; ++y) {
        for (int x = x0; x < x1 && x < s.width; ++x) s.Row(y)[x] = colour;
    }
}

}  // namespace

int main(int argc, char** argv) {
    display::X11Options options;
    int first = 1;
    bool late = false;
    for (; first < argc && argv[first][0] == '-' && argv[first][1] == '-'; ++first) {
        if (std::strcmp(argv[first], "--no-shm") == 0) options.sharedMemory = false;
        if (std::strcmp(argv[first], "--late") == 0) late = true;
    }
    if (argc - first != 5) {
        std::fprintf(stderr, "usage: display_probe [--no-shm] [--late] x y width height title\n");
        return 2;
    }
    const int x = std::atoi(argv[first]), y = std::atoi(argv[first + 1]);
    const int width = std::atoi(argv[first + 2]), height = std::atoi(argv[first + 3]);
    const std::string title = argv[first + 4];

    std::string reason;
    auto x11 = display::OpenX11Display(&reason, options);
    if (!x11) {
        std::fprintf(stderr, "display_probe: %s\n", reason.c_str());
        return 1;
    }
    Surface pixels;
    pixels.Resize(width, height);
    Fill(pixels, 0, 0, width / 2, height, LEFT_COLOUR);
    Fill(pixels, width / 2, 0, width, height, RIGHT_COLOUR);

    const int main = x11->CreateSurface(-1);
    x11->PlaceSurface(main, x, y, width, height);
    x11->SetSurfaceTitle(main, title.c_str());
    if (!late) x11->Present(main, pixels, RECT{0, 0, width, height});
    x11->ShowSurface(main, true);

    int owned = -1;
    Surface ownedPixels;
    ownedPixels.Resize(100, 60);
    Fill(ownedPixels, 0, 0, 100, 60, OWNED_COLOUR);

    const display::FrameMetrics frame = x11->Frame(true);
    const display::FrameMetrics border = x11->Frame(false);
    const SIZE screen = x11->ScreenSize();
    std::printf("ready shm=%d window=%lu frame=%d,%d,%d,%d screen=%dx%d border=%d,%d,%d,%d\n",
                x11->UsesSharedMemory() ? 1 : 0, x11->NativeWindow(main), frame.left, frame.top,
                frame.right, frame.bottom, screen.cx, screen.cy, border.left, border.top,
                border.right, border.bottom);
    std::fflush(stdout);

    int lastX = 0, lastY = 0;
    display::InputEvent e;
    while (x11->NextEvent(e, true)) {
        std::printf("%s surface=%d", KindName(e.kind), e.surface == main ? 0 : 1);
        switch (e.kind) {
            case display::EventKind::MouseDown:
            case display::EventKind::MouseUp:
            case display::EventKind::MouseMove:
                std::printf(" x=%d y=%d", e.x, e.y);
                break;
            case display::EventKind::KeyDown:
            case display::EventKind::KeyUp:
                std::printf(" key=0x%02X", e.key);
                break;
            case display::EventKind::Char:
                std::printf(" ch=0x%02X", e.ch);
                break;
            case display::EventKind::Expose:
                std::printf(" rect=%d,%d,%d,%d", e.rect.left, e.rect.top, e.rect.right,
                            e.rect.bottom);
                break;
            default:
                break;
        }
        std::printf(" shift=%d ctrl=%d alt=%d\n", e.shift, e.ctrl, e.alt);
        if (e.kind == display::EventKind::MouseDown) lastX = e.x, lastY = e.y;
        if (e.kind == display::EventKind::Expose) x11->Present(main, pixels, e.rect);
        if (e.kind == display::EventKind::CloseRequest && e.surface == main) break;
        if (e.kind == display::EventKind::Char) {
            if (e.ch == 'p') {
                Fill(pixels, lastX, lastY, lastX + 20, lastY + 20, MARK_COLOUR);
                x11->Present(main, pixels, RECT{lastX, lastY, lastX + 20, lastY + 20});
            } else if (e.ch == 'o' && owned < 0) {
                owned = x11->CreateSurface(main);
                x11->PlaceSurface(owned, x + 30, y + 30, 100, 60);
                x11->SetSurfaceTitle(owned, (title + " owned").c_str());
                x11->Present(owned, ownedPixels, RECT{0, 0, 100, 60});
                x11->ShowSurface(owned, true);
            } else if (e.ch == 'x' && owned >= 0) {
                x11->DestroySurface(owned);
                owned = -1;
            } else if (e.ch == 'v') {
                std::printf("Clipboard");
                for (unsigned char c : x11->ClipboardText()) std::printf(" %02X", c);
                std::printf("\n");
            } else if (e.ch == 'b') {
                x11->Beep();
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
