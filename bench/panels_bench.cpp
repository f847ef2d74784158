#include <benchmark/benchmark.h>

#include <algorithm>

#include "full_chat.h"
#include "support/tools/panel_samples.h"

// Every panel that the program has, with the veteran's data: each should open within 8 ms, and its 100 visits should
// leave nothing behind. A panel whose sources read arguments that no sample gives is marked so in its line.
namespace ombrix {
namespace {

QuietGame& Game() {
    static QuietGame& game = *new QuietGame;  // outlives the managers, so it is never destroyed
    return game;
}

/// From `OpenPanel` to the end of the frame in which the panel starts and is laid out, with its template cached.
void PanelOpening(benchmark::State& state, const PanelSample& sample, bool argumentsKnown) {
    QuietGame& game = Game();
    if (!argumentsKnown) state.SetLabel("opened without the arguments that it reads");

    game.Open(sample);
    game.Close(sample.type);
    const drive::Usage before = game.UsageAtRest();
    for (auto _ : state) {
        game.Open(sample);
        state.PauseTiming();
        game.Close(sample.type);
        state.ResumeTiming();
    }
    const drive::Usage after = game.UsageAtRest();
    state.counters["nodesLeft"] = after.nodes - before.nodes;
    state.counters["timersLeft"] = after.timers - before.timers;
    state.counters["listenersLeft"] = after.listeners - before.listeners;
    state.counters["resourcesLeft"] = after.resources - before.resources;
}

}  // namespace
}  // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The samples hold the veteran's data, so the game runs before the benchmarks are known.
    Game();
    FillChat();
    const std::vector<std::string> unknown = QuietGame::PanelsWithoutKnownArguments();
    for (const PanelSample& sample : QuietGame::AllPanels()) {
        const bool known = !std::ranges::binary_search(unknown, EnumName(sample.type));
        benchmark::RegisterBenchmark(std::string(EnumName(sample.type)).c_str(), PanelOpening, sample, known)
            ->Iterations(100)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
