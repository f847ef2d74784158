#include <benchmark/benchmark.h>

#include "drive/usage.h"
#include "full_chat.h"
#include "process_memory.h"
#include "veteran.h"

// Eight hours of game time in the field, fighting waves and bosses: memory and the counts of nodes, timers, listeners
// and resources are to be flat after the first ten minutes. All of them swing with each wave, so a line shows their
// peaks since the line before.
namespace ombrix {
namespace {

constexpr i64 kSampleMilliseconds = 1000;
constexpr i64 kSamplesPerMinute = 60;

void KeepPeak(benchmark::State& state, const char* name, double value) {
    benchmark::Counter& peak = state.counters[name];
    peak.value = std::max(peak.value, value);
}

/// Plays on from where the line before ended, up to the minute given.
void FieldUntilMinute(benchmark::State& state) {
    static i64 samples = 0;
    if (samples == 0) FillChat();
    const std::string wait = fmt::format("wait {}", kSampleMilliseconds);
    for (auto _ : state) {
        for (; samples < state.range(0) * kSamplesPerMinute; ++samples) {
            veteran->Execute(wait);
            veteran->client()
                .sandbox()
                ->gameServer()
                .TakeReceived();  // the sandbox's record is not the client's memory

            const drive::Usage usage = drive::Usage::Now();
            KeepPeak(state, "nodes", usage.nodes);
            KeepPeak(state, "timers", usage.timers);
            KeepPeak(state, "listeners", usage.listeners);
            KeepPeak(state, "resources", usage.resources);
            KeepPeak(state, "heapMB", HeapMegabytes());
            KeepPeak(state, "residentMB", ResidentMegabytes());
        }
    }
}
BENCHMARK(FieldUntilMinute)->Arg(10)->DenseRange(60, 480, 60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ombrix

int main(int argc, char** argv) {
    return ombrix::RunWithVeteran(argc, argv, ombrix::DisplayMode::None,
                                  {"login", "tap MainPanel/Panel/CenterGroup/TopGroup/AutoAttack/Attack"});
}
