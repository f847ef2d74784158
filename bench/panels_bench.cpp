#include <benchmark/benchmark.h>

#include "full_chat.h"
#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

/// The length of `QuietGame::CorePanels`, which can be asked only once the game runs.
constexpr int kPanelCount = 37;

QuietGame& Game() {
    static QuietGame& game = *new QuietGame;  // outlives the managers, so it is never destroyed
    return game;
}

/// From `OpenPanel` to the end of the frame in which the panel starts and is laid out, with its template cached. Each
/// should take under 8 ms, and its 100 visits should leave nothing behind.
void PanelOpening(benchmark::State& state) {
    QuietGame& game = Game();
    const std::vector<PanelSample> samples = QuietGame::CorePanels();
    if (samples.size() != kPanelCount) return state.SkipWithError("kPanelCount is out of date");
    const PanelSample& sample = samples[state.range(0)];
    state.SetLabel(std::string(EnumName(sample.type)));

    FillChat();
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
BENCHMARK(PanelOpening)->DenseRange(0, kPanelCount - 1)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix
