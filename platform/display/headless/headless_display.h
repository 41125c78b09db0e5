// The headless display: a screen in memory and input from a script, for tests and
// benchmarks. What it does and does not do:
// - surfaces: kept as the last pixels presented, placed on a 640 x 480 screen (or the
//   size a test sets); frames and captions drawn by the display itself, 1-pixel borders
//   and an 18-pixel caption bar, the last shown surface's caption active.
// - input: a script of InputEvents, taken in order; when it is empty and the window
//   layer would wait, one queued idle action runs (that is where a test looks and acts);
//   with neither, the process ends with a clear message instead of hanging.
// - beeps: counted. Clipboard: a text a test sets.
// - pictures: the whole screen as a PNG on request; with ZAVELTO_HEADLESS_DUMP=<dir> in
//   the environment, every presented frame is written there as frame-NNNNN.png.
// - window manager: none; nothing moves a surface but PlaceSurface.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace display {

class HeadlessDisplay final : public Display {
  public:
    HeadlessDisplay();

    int CreateSurface(int owner) override;
    void DestroySurface(int surface) override;
    void PlaceSurface(int surface, int x, int y, int width, int height) override;
    void ShowSurface(int surface, bool visible) override;
    void SetSurfaceTitle(int surface, const char* title) override;
    void Present(int surface, const Surface& pixels, const RECT& dirty) override;
    SIZE ScreenSize() override;
    FrameMetrics Frame(bool hasCaption) override;
    bool NextEvent(InputEvent& event, bool wait) override;
    void Beep() override;
    std::string ClipboardText() override;

    static constexpr int kBorder = 1;
    static constexpr int kCaption = 18;

    // For tests.
    struct SurfaceState {
        bool alive = false;
        int owner = -1;
        int x = 0, y = 0, width = 0, height = 0;  // the client area on the screen
        bool visible = false;
        std::string title;
        Surface pixels;  // as last presented
        int presents = 0;
        RECT lastDirty{};
    };
    const SurfaceState* SurfaceInfo(int surface) const;
    void SetScreenSize(int width, int height);
    void PushEvent(const InputEvent& event);
    size_t PendingEvents() const { return script_.size(); }
    void QueueIdle(std::function<void()> action);
    size_t PendingIdleActions() const { return idle_.size(); }
    int BeepCount() const { return beeps_; }
    int PresentCount() const { return presents_; }
    void SetClipboardText(const std::string& text) { clipboard_ = text; }
    // Empties the script and the idle actions and zeroes the counters; surfaces stay.
    void Reset();
    // The screen as a person would see it: the desktop, then every visible surface in
    // the order made, each in its frame.
    Surface ComposeScreen() const;
    bool SaveScreenPng(const std::string& path) const;

  private:
    SurfaceState* Get(int surface);

    std::vector<SurfaceState> surfaces_;
    std::vector<int> shownOrder_;  // visible surfaces, last shown on top
    std::deque<InputEvent> script_;
    std::deque<std::function<void()>> idle_;
    SIZE screen_{640, 480};
    int beeps_ = 0;
    int presents_ = 0;
    std::string clipboard_;
    std::string dumpDir_;
    int dumped_ = 0;
};

// Writes `pixels` as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Surface& pixels);

}  // namespace display
