// The floor of start-up on X: a bare Xlib program that opens one 390x320 window, puts a
// software-filled image on it once, waits until the server has it, and exits. Nothing a
// program with windows does on X can start sooner.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main() {
    constexpr int WIDTH = 390, HEIGHT = 320;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "floor: cannot open the X display\n");
        return 1;
    }
    const int screen = DefaultScreen(dpy);
    const Window window =
        XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, WIDTH, HEIGHT, 0, 0, 0);
    XStoreName(dpy, window, "floor");
    XMapWindow(dpy, window);
    auto* pixels = static_cast<unsigned*>(std::malloc(sizeof(unsigned) * WIDTH * HEIGHT));
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) pixels[y * WIDTH + x] = (x ^ y) & 0x10 ? 0xC0C0C0 : 0;
    }
    XImage* image = XCreateImage(dpy, DefaultVisual(dpy, screen), DefaultDepth(dpy, screen),
                                 ZPixmap, 0, reinterpret_cast<char*>(pixels), WIDTH, HEIGHT, 32, 0);
    XPutImage(dpy, window, DefaultGC(dpy, screen), image, 0, 0, 0, 0, WIDTH, HEIGHT);
    XSync(dpy, False);
    return 0;
}
