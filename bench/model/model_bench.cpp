// The model's costs: a toggle on the click road, the address text both ways, and a whole
// load and save of the setup file (the save with its fsync and rename).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/address.h"
#include "model/output_table.h"
#include "model/setup_file.h"
#include "model/testing.h"
#include "tests/support/scratch_dir.h"

namespace {

void NewDefaultTable() {
    model_testing::DiscardOutputTable();
    if (!CreateOutputTable()) std::abort();
    RestoreDefaults();
}

void BM_ToggleOutput(benchmark::State& state) {
    NewDefaultTable();
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToggleOutput(index));
        index = index == OUTPUT_COUNT - 1 ? 0 : index + 1;
    }
}
BENCHMARK(BM_ToggleOutput);

void BM_ParseAddressText(benchmark::State& state) {
    const char* texts[] = {"304h", "799", "31Fh", "0x300"};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseAddressText(texts[i]));
        i = (i + 1) & 3;
    }
}
BENCHMARK(BM_ParseAddressText);

void BM_FormatAddressText(benchmark::State& state) {
    WORD value = IO_BASE_FIRST;
    char text[ADDRESS_TEXT_MAX + 1];
    for (auto _ : state) {
        FormatAddressText(value, text);
        benchmark::DoNotOptimize(text);
        value = value == IO_BASE_LAST ? IO_BASE_FIRST : value + 1;
    }
}
BENCHMARK(BM_FormatAddressText);

void BM_LoadSetup(benchmark::State& state) {
    ScratchDir dir("bench");
    NewDefaultTable();
    if (!SaveSetup()) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(LoadSetup());
}
BENCHMARK(BM_LoadSetup);

void BM_SaveSetup(benchmark::State& state) {
    ScratchDir dir("bench");
    NewDefaultTable();
    if (!SaveSetup()) std::abort();  // each save below replaces an existing file
    for (auto _ : state) {
        if (!SaveSetup()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveSetup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
