// The driver's cost per call: SetOutput (the click road) and WriteAllOutputs, over the
// recording fake and over the simulated card with its shared state file.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "card/output_card.h"
#include "card/port_io.h"
#include "card/recording_port_io.h"
#include "card/simulated_card.h"
#include "model/address.h"
#include "model/output_table.h"
#include "model/testing.h"
#include "tests/support/scratch_dir.h"

namespace {

// A table with every third output on, IoBase at its default.
void NewTable() {
    model_testing::DiscardOutputTable();
    if (!CreateOutputTable()) std::abort();
    for (int i = 0; i < OUTPUT_COUNT; i += 3) ToggleOutput(i);
    IoBase = IO_BASE_DEFAULT;
}

// The log is emptied now and then so that it measures recording, not a growing vector.
constexpr size_t LOG_KEEP = 4096;

void BM_SetOutputOverFake(benchmark::State& state) {
    NewTable();
    RecordingPortIo ports;
    SetPortIo(&ports);
    int16_t index = 0;
    WORD on = 1;
    for (auto _ : state) {
        SetOutput(index, on);
        if (++index == OUTPUT_COUNT) index = 0, on ^= 1;
        if (ports.Log().size() >= LOG_KEEP) ports.ClearLog();
    }
    SetPortIo(nullptr);
}
BENCHMARK(BM_SetOutputOverFake);

void BM_WriteAllOutputsOverFake(benchmark::State& state) {
    NewTable();
    RecordingPortIo ports;
    SetPortIo(&ports);
    for (auto _ : state) {
        WriteAllOutputs();
        if (ports.Log().size() >= LOG_KEEP) ports.ClearLog();
    }
    SetPortIo(nullptr);
}
BENCHMARK(BM_WriteAllOutputsOverFake);

void BM_SetOutputOverSimulatedCard(benchmark::State& state) {
    ScratchDir dir("bench");
    NewTable();
    SimulatedCard card;
    if (!card.Persistent()) std::abort();
    SetPortIo(&card);
    WriteAllOutputs();
    int16_t index = 0;
    WORD on = 1;
    for (auto _ : state) {
        SetOutput(index, on);
        if (++index == OUTPUT_COUNT) index = 0, on ^= 1;
    }
    SetPortIo(nullptr);
}
BENCHMARK(BM_SetOutputOverSimulatedCard);

void BM_WriteAllOutputsOverSimulatedCard(benchmark::State& state) {
    ScratchDir dir("bench");
    NewTable();
    SimulatedCard card;
    if (!card.Persistent()) std::abort();
    SetPortIo(&card);
    for (auto _ : state) WriteAllOutputs();
    SetPortIo(nullptr);
}
BENCHMARK(BM_WriteAllOutputsOverSimulatedCard);

}  // namespace
