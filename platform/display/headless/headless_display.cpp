// The headless display: surfaces in memory, input from a script, an idle hook for tests.
#include "platform/display/headless/headless_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"

namespace display {

namespace {

constexpr uint32_t kDesktop = 0x008080;  // teal
constexpr uint32_t kFrameColour = 0x000000;
constexpr uint32_t kActiveCaption = 0x000080;  // navy
constexpr uint32_t kInactiveCaption = 0xFFFFFF;

// Paints the half-open box [x0, x1) by [y0, y1), clipped to the surface, so callers may pass boxes
// that hang over an edge. A box wholly off to one side ends up with x1 below x0 after clipping;
// the max in the fill then makes the range empty instead of reversed.
void FillPixels(Surface& s, int x0, int y0, int x1, int y1, uint32_t colour) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, s.width);
    y1 = std::min(y1, s.height);
    for (int y = y0; y < y1; ++y) std::fill(s.Row(y) + x0, s.Row(y) + std::max(x0, x1), colour);
}

}  // namespace

HeadlessDisplay::HeadlessDisplay() {
    if (const char* dir = std::getenv("ZAVELTO_HEADLESS_DUMP")) dumpDir_ = dir;
}

// Turns an id into its state, with nullptr for an id out of range or already destroyed. The other
// surface methods lean on this to ignore stale ids.
HeadlessDisplay::SurfaceState* HeadlessDisplay::Get(int surface) {
    if (surface < 0 || static_cast<size_t>(surface) >= surfaces_.size()) return nullptr;
    SurfaceState& s = surfaces_[static_cast<size_t>(surface)];
    return s.alive ? &s : nullptr;
}

// The result points into surfaces_, so a later CreateSurface can move the vector's storage and
// leave it dangling. Look the surface up again after creating another.
const HeadlessDisplay::SurfaceState* HeadlessDisplay::SurfaceInfo(int surface) const {
    return const_cast<HeadlessDisplay*>(this)->Get(surface);
}

// An id is the index in surfaces_. Destroyed entries stay in the vector as dead slots, so an id is
// not handed out twice.
int HeadlessDisplay::CreateSurface(int owner) {
    SurfaceState s;
    s.alive = true;
    s.owner = owner;
    surfaces_.push_back(std::move(s));
    return static_cast<int>(surfaces_.size()) - 1;
}

void HeadlessDisplay::DestroySurface(int surface) {
    if (SurfaceState* s = Get(surface)) {
        *s = SurfaceState{};
        // ComposeScreen indexes surfaces_ by the ids in shownOrder_ without checking alive, so a
        // destroyed id must leave the list here.
        shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), surface),
                          shownOrder_.end());
    }
}

void HeadlessDisplay::PlaceSurface(int surface, int x, int y, int width, int height) {
    SurfaceState* s = Get(surface);
    if (s == nullptr) return;
    s->x = x;
    s->y = y;
    // A plain move keeps the presented pixels; a change of size alone resizes the buffer.
    if (s->width != width || s->height != height) {
        s->width = width;
        s->height = height;
        s->pixels.Resize(std::max(width, 0), std::max(height, 0));
    }
}

void HeadlessDisplay::ShowSurface(int surface, bool visible) {
    SurfaceState* s = Get(surface);
    if (s == nullptr) return;
    s->visible = visible;
    // Removing the id before adding it keeps it in the list at most once, and showing a surface
    // that is already visible brings it to the top.
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), surface),
                      shownOrder_.end());
    if (visible) shownOrder_.push_back(surface);
}

void HeadlessDisplay::SetSurfaceTitle(int surface, const char* title) {
    if (SurfaceState* s = Get(surface)) s->title = title != nullptr ? title : "";
}

void HeadlessDisplay::Present(int surface, const Surface& pixels, const RECT& dirty) {
    SurfaceState* s = Get(surface);
    if (s == nullptr) return;
    if (s->pixels.width != pixels.width || s->pixels.height != pixels.height) {
        s->pixels.Resize(pixels.width, pixels.height);
    }
    // The dirty rectangle is clipped to the source pixels before any copying. Columns -5 to 10 of
    // a surface 8 wide become 0 to 8, and a rectangle wholly outside copies zero bytes.
    int x0 = std::max(dirty.left, 0), y0 = std::max(dirty.top, 0);
    int x1 = std::min(dirty.right, pixels.width), y1 = std::min(dirty.bottom, pixels.height);
    for (int y = y0; y < y1; ++y) {
        std::memcpy(s->pixels.Row(y) + x0, pixels.Row(y) + x0,
                    static_cast<size_t>(std::max(x1 - x0, 0)) * sizeof(uint32_t));
    }
    s->presents++;
    s->lastDirty = dirty;
    presents_++;
    if (!dumpDir_.empty()) {
        char name[32];
        // The number comes from dumped_, which Reset leaves alone, so frames presented after a
        // Reset do not overwrite earlier pictures.
        std::snprintf(name, sizeof name, "/frame-%05d.png", dumped_++);
        SaveScreenPng(dumpDir_ + name);
    }
}

SIZE HeadlessDisplay::ScreenSize() {
    return screen_;
}

FrameMetrics HeadlessDisplay::Frame(bool hasCaption) {
    return FrameMetrics{kBorder, kBorder + (hasCaption ? kCaption : 0), kBorder, kBorder};
}

// Scripted events come first. An idle action runs when the caller would wait on an empty script,
// one for each such call.
bool HeadlessDisplay::NextEvent(InputEvent& event, bool wait) {
    if (script_.empty() && wait) {
        if (idle_.empty()) {
            std::fprintf(stderr,
                         "headless display: the input script is empty and no idle action is "
                         "queued, so the program would wait forever; ending the process\n");
            std::fflush(stderr);
            std::_Exit(3);
        }
        // The action leaves the queue before it runs, so it may itself queue further actions or
        // call back into NextEvent without being run twice.
        std::function<void()> action = std::move(idle_.front());
        idle_.pop_front();
        action();
    }
    // Reached with wait set too, when the idle action pushed no event. The caller then gets false
    // and can look at what the action changed before it asks again.
    if (script_.empty()) return false;
    event = script_.front();
    script_.pop_front();
    return true;
}

void HeadlessDisplay::Beep() {
    beeps_++;
}

std::string HeadlessDisplay::ClipboardText() {
    return clipboard_;
}

void HeadlessDisplay::SetScreenSize(int width, int height) {
    screen_ = SIZE{width, height};
}

void HeadlessDisplay::PushEvent(const InputEvent& event) {
    script_.push_back(event);
}

void HeadlessDisplay::QueueIdle(std::function<void()> action) {
    idle_.push_back(std::move(action));
}

void HeadlessDisplay::Reset() {
    script_.clear();
    idle_.clear();
    beeps_ = 0;
    presents_ = 0;
    clipboard_.clear();
}

Surface HeadlessDisplay::ComposeScreen() const {
    Surface screen;
    screen.Resize(screen_.cx, screen_.cy);
    std::fill(screen.pixels.begin(), screen.pixels.end(), kDesktop);
    // Painting follows shownOrder_ from bottom to top, so later surfaces cover earlier ones, and
    // the last entry is the active one.
    for (size_t order = 0; order < shownOrder_.size(); ++order) {
        const SurfaceState& s = surfaces_[static_cast<size_t>(shownOrder_[order])];
        bool active = order + 1 == shownOrder_.size();
        // A surface with a title wears a caption bar; one without, a border alone.
        bool caption = !s.title.empty();
        FrameMetrics f = const_cast<HeadlessDisplay*>(this)->Frame(caption);
        // The frame is worked outwards from the client area. A titled surface of 200 by 50 at
        // (100, 100) has the outer box 99, 81 to 301, 151, and its caption fills rows 82 to 99.
        int left = s.x - f.left, top = s.y - f.top;
        int right = s.x + s.width + f.right, bottom = s.y + s.height + f.bottom;
        FillPixels(screen, left, top, right, bottom, kFrameColour);
        if (caption) {
            FillPixels(screen, s.x, top + kBorder, s.x + s.width, s.y,
                       active ? kActiveCaption : kInactiveCaption);
            RECT clip{std::max(s.x, 0), std::max(top + kBorder, 0),
                      std::min(s.x + s.width, screen.width), std::min(s.y, screen.height)};
            // A caption wholly off the screen leaves an empty clip, and then no device context is
            // made for its text.
            if (!IsRectEmpty(&clip)) {
                HDC hdc = CreateSurfaceDC(&screen, POINT{s.x, top + kBorder}, clip);
                SetBkMode(hdc, TRANSPARENT);
                SetTextColor(hdc, active ? RGB(255, 255, 255) : RGB(0, 0, 0));
                RECT bar{0, 0, s.width, kCaption};
                DrawText(hdc, s.title.c_str(), -1, &bar,
                         DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                DeleteDC(hdc);
            }
        }
        for (int y = 0; y < s.pixels.height; ++y) {
            int sy = s.y + y;
            // Client pixels are copied one by one with a bounds check, since a surface may lie
            // partly off the screen.
            if (sy < 0 || sy >= screen.height) continue;
            for (int x = 0; x < s.pixels.width; ++x) {
                int sx = s.x + x;
                if (sx >= 0 && sx < screen.width) screen.Row(sy)[sx] = s.pixels.Row(y)[x];
            }
        }
    }
    return screen;
}

bool HeadlessDisplay::SaveScreenPng(const std::string& path) const {
    return WritePng(path, ComposeScreen());
}

}  // namespace display
