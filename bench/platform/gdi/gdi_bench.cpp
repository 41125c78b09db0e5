// Graphics costs that a paint of the main panel pays: the embossed logo, and the 36
// checkbox labels filled and drawn; with the raster paths underneath for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/resource.h"
#include "res/zavelto_resources.h"
#include "ui/app_values.h"
#include "ui/logo.h"

namespace {

// A 171 x 38 one-bit bitmap in stored form with letter-like strokes: bars and dots that
// set about a third of the pixels, as lettering does.
std::vector<BYTE> MadeLogoDib() {
    constexpr int W = 171, H = 38, STRIDE = 24;
    std::vector<BYTE> dib(40 + 8 + STRIDE * H, 0);
    dib[0] = 40;
    dib[4] = W;
    dib[8] = H;
    dib[12] = 1;
    dib[14] = 1;
    dib[32] = 2;
    for (int i = 0; i < 3; ++i) dib[44 + i] = 0xFF;  // entry 1 white
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x)
            if ((x / 3) % 3 == 0 || (y % 9 < 3 && (x / 11) % 2 == 0))
                dib[48 + (H - 1 - y) * STRIDE + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    return dib;
}

struct Screen {
    Surface surface;
    HDC dc = 0;
    Screen(int w, int h) {
        surface.Resize(w, h);
        dc = CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, w, h});
    }
    ~Screen() { DeleteDC(dc); }
};

void EmbossedLogo(benchmark::State& state, HINSTANCE instance, UINT id) {
    const HINSTANCE saved = AppInstance;
    AppInstance = instance;
    Screen screen(400, 300);
    for (auto _ : state) {
        const int drawn = DrawEmbossedBitmap(screen.dc, 10, 240, id);
        benchmark::DoNotOptimize(drawn);
        if (drawn != 1) state.SkipWithError("the logo bitmap did not load");
    }
    benchmark::DoNotOptimize(screen.surface.pixels.data());
    AppInstance = saved;
}

void BM_EmbossedLogo_MadeBitmap(benchmark::State& state) {
    static const std::vector<BYTE> dib = MadeLogoDib();
    static const BitmapResource bitmaps[] = {{401, dib}};
    static const ResourceTable table{{}, {}, bitmaps, {}};
    EmbossedLogo(state, CreateInstance(&table), 401);
}
BENCHMARK(BM_EmbossedLogo_MadeBitmap)->Unit(benchmark::kMicrosecond);

void BM_EmbossedLogo_Bitmap401(benchmark::State& state) {
    EmbossedLogo(state, CreateInstance(&ZaveltoResources()), IDB_LOGO);
}
BENCHMARK(BM_EmbossedLogo_Bitmap401)->Unit(benchmark::kMicrosecond);

// The 36 checkboxes of the main panel in three columns of twelve: each label's field is
// filled with the face colour and its text drawn in it, centred vertically.
void BM_ThirtySixCheckboxLabels(benchmark::State& state) {
    Screen screen(480, 240);
    char labels[36][16];
    for (int i = 0; i < 36; ++i) std::snprintf(labels[i], sizeof(labels[i]), "Output %d", i + 1);
    const HBRUSH face = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    SetBkMode(screen.dc, TRANSPARENT);
    for (auto _ : state) {
        for (int i = 0; i < 36; ++i) {
            RECT r{12 + (i / 12) * 150, 8 + (i % 12) * 18, 0, 0};
            r.right = r.left + 110;
            r.bottom = r.top + 14;
            FillRect(screen.dc, &r, face);
            DrawText(screen.dc, labels[i], -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    benchmark::DoNotOptimize(screen.surface.pixels.data());
}
BENCHMARK(BM_ThirtySixCheckboxLabels)->Unit(benchmark::kMicrosecond);

// One transfer of 173 x 40 colour pixels by a raster code: the plain copy's own path
// against the truth-table path.
void BM_BitBlt173x40(benchmark::State& state) {
    const DWORD rop = static_cast<DWORD>(state.range(0));
    const HDC src = CreateCompatibleDC(0);
    const HBITMAP srcBits = CreateBitmap(173, 40, 1, 32, nullptr);
    const HGDIOBJ keptSrc = SelectObject(src, srcBits);
    Screen screen(200, 60);
    const HBRUSH brush = CreateSolidBrush(RGB(127, 127, 127));
    const HGDIOBJ keptBrush = SelectObject(screen.dc, brush);
    for (auto _ : state) BitBlt(screen.dc, 1, 1, 173, 40, src, 0, 0, rop);
    benchmark::DoNotOptimize(screen.surface.pixels.data());
    SelectObject(screen.dc, keptBrush);
    DeleteObject(brush);
    SelectObject(src, keptSrc);
    DeleteObject(srcBits);
    DeleteDC(src);
}
BENCHMARK(BM_BitBlt173x40)
    ->Arg(SRCCOPY)
    ->Arg(0x00E20746)
    ->Arg(SRCINVERT)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
