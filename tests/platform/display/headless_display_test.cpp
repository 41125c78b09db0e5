// The headless display: the screen it composes from presented surfaces and frames, its
// script and idle actions, and the process ending when a test would wait forever.
#include "platform/display/headless/headless_display.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/scratch_dir.h"

namespace {

using display::EventKind;
using display::HeadlessDisplay;
using display::InputEvent;

// Exercises HeadlessDisplay directly, without windows or dialogs on top. Surfaces filled with one
// colour are presented and the composed screen is probed at single points, so each probe tells
// which layer won there. The event tests pull from NextEvent and check how scripted events and
// idle actions take turns, down to the exit when neither is left. The picture test writes the
// screen as a PNG and reads it back with libpng.
Surface Filled(int w, int h, uint32_t colour) {
    Surface s;
    s.Resize(w, h);
    std::fill(s.pixels.begin(), s.pixels.end(), colour);
    return s;
}

TEST(HeadlessDisplayTest, ScreenShowsPresentedPixelsInTheirFrames) {
    HeadlessDisplay d;
    d.SetScreenSize(100, 80);
    int back = d.CreateSurface(-1);
    d.SetSurfaceTitle(back, "Back");
    // The surface covers x from 10 to 49 and y from 30 to 49, with its frame outside that. Screen
    // point (12, 32) is therefore surface pixel (2, 2), inside the second present's 5 by 5 dirty
    // part, while (20, 40) is pixel (10, 10), outside it.
    d.PlaceSurface(back, 10, 30, 40, 20);
    d.ShowSurface(back, true);
    d.Present(back, Filled(40, 20, 0x112233), RECT{0, 0, 40, 20});
    // Only the dirty part of a second present reaches the screen.
    d.Present(back, Filled(40, 20, 0xAABBCC), RECT{0, 0, 5, 5});
    // This one would cover the whole screen in red, but it is never shown, so none of it may
    // appear in the probes.
    int hidden = d.CreateSurface(back);
    d.PlaceSurface(hidden, 0, 0, 100, 80);
    d.Present(hidden, Filled(100, 80, 0xFF0000), RECT{0, 0, 100, 80});

    Surface screen = d.ComposeScreen();
    struct Probe {
        int x, y;
        uint32_t expected;
        const char* what;
    };
    const Probe probes[] = {
        {0, 0, 0x008080, "the desktop"},
        {12, 32, 0xAABBCC, "the re-presented corner"},
        {20, 40, 0x112233, "the first present elsewhere"},
        {9, 40, 0x000000, "the left border"},
        {20, 30 - HeadlessDisplay::kCaption + 2, 0x000080, "the active caption bar"},
        {20, 30 - HeadlessDisplay::kCaption - HeadlessDisplay::kBorder, 0x000000, "the top border"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(p.expected, screen.Row(p.y)[p.x]) << p.what << " at " << p.x << "," << p.y;
    }
    // A captioned frame adds the caption's height to the top border; a frame without one has the
    // border alone.
    display::FrameMetrics f = d.Frame(true);
    EXPECT_EQ(HeadlessDisplay::kBorder + HeadlessDisplay::kCaption, f.top);
    EXPECT_EQ(HeadlessDisplay::kBorder, d.Frame(false).top);
}

TEST(HeadlessDisplayTest, ScriptFirstThenOneIdleActionPerWait) {
    HeadlessDisplay d;
    InputEvent key;
    key.kind = EventKind::KeyDown;
    key.key = 'A';
    d.PushEvent(key);
    // Counts the idle actions run so far: still 0 after the scripted key and the call without
    // waiting, then 1 and 2 after the two waiting calls.
    int ran = 0;
    d.QueueIdle([&] { ++ran; });
    d.QueueIdle([&] {
        ++ran;
        InputEvent up;
        up.kind = EventKind::KeyUp;
        d.PushEvent(up);
    });
    InputEvent e;
    ASSERT_TRUE(d.NextEvent(e, true));
    EXPECT_EQ(EventKind::KeyDown, e.kind) << "the script comes before idle actions";
    EXPECT_EQ(0, ran);
    EXPECT_FALSE(d.NextEvent(e, false)) << "without waiting, no idle action runs";
    EXPECT_EQ(0, ran);
    // A waiting call can return without an event, so its caller has to be ready to ask again.
    EXPECT_FALSE(d.NextEvent(e, true)) << "an idle action that adds nothing gives no event";
    EXPECT_EQ(1, ran);
    // The event pushed by the action is returned by the same call that ran it.
    ASSERT_TRUE(d.NextEvent(e, true));
    EXPECT_EQ(EventKind::KeyUp, e.kind) << "what the idle action pushed";
    EXPECT_EQ(2, ran);
}

// EXPECT_EXIT runs the block in a child process, so the exit with code 3 does not end the test
// program. The text is matched against what the child wrote to standard error.
TEST(HeadlessDisplayDeathTest, WaitingWithNothingLeftEndsTheProcess) {
    EXPECT_EXIT(
        {
            HeadlessDisplay d;
            InputEvent e;
            d.NextEvent(e, true);
        },
        ::testing::ExitedWithCode(3), "would wait forever");
}

TEST(HeadlessDisplayTest, SavesTheScreenAsAPicture) {
    ScratchDir scratch("png");
    std::string path = "screen.png";
    HeadlessDisplay d;
    // Width and height differ, so swapping them in the file would be noticed.
    d.SetScreenSize(32, 16);
    ASSERT_TRUE(d.SaveScreenPng(path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    // The header has to be read before the size and the row length can be asked for.
    png_read_info(png, info);
    EXPECT_EQ(32u, png_get_image_width(png, info));
    EXPECT_EQ(16u, png_get_image_height(png, info));
    png_bytep row = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
    png_read_row(png, row, nullptr);
    // The desktop colour 0x008080 has to come out as the bytes 00, 80, 80 in red, green, blue
    // order.
    EXPECT_EQ(0x00, row[0]) << "red of the desktop";
    EXPECT_EQ(0x80, row[1]) << "green of the desktop";
    EXPECT_EQ(0x80, row[2]) << "blue of the desktop";
    png_free(png, row);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    EXPECT_FALSE(d.SaveScreenPng("no/such/dir/x.png"));
}

}  // namespace
