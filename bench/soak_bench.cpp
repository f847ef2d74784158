#include <benchmark/benchmark.h>

#include <algorithm>

#include "drive/usage.h"
#include "full_chat.h"
#include "game/view/ui/ui_manager.h"
#include "process_memory.h"
#include "support/tools/panel_samples.h"
#include "veteran.h"

// Eight hours of game time in the field, fighting waves and bosses, while the veteran visits the feature panels in
// turn, one every three seconds: memory and the counts of nodes, timers, listeners and resources are to be flat after
// the first ten minutes, by when every panel has been visited once. All of them swing with each wave and each panel,
// so a line shows their peaks since the line before.
namespace ombrix {
namespace {

constexpr i64 kSampleMilliseconds = 1000;
constexpr i64 kSamplesPerMinute = 60;
constexpr i64 kSamplesPerVisit = 3;

void KeepPeak(benchmark::State& state, const char* name, double value) {
    benchmark::Counter& peak = state.counters[name];
    peak.value = std::max(peak.value, value);
}

/// The least since the line before, which shows a slow leak apart from what the panel of the moment holds.
void KeepLow(benchmark::State& state, const char* name, double value) {
    benchmark::Counter& low = state.counters[name];
    low.value = low.value == 0 ? value : std::min(low.value, value);
}

/// Opens the feature panels one after another, each once its predecessor has been shown for a while.
class PanelTour {
public:
    PanelTour() {
        const std::vector<PanelSample> core = QuietGame::CorePanels();
        for (PanelSample& sample : QuietGame::AllPanels()) {
            if (std::ranges::count(core, sample.type, &PanelSample::type) == 0) _panels.push_back(std::move(sample));
        }
        for (const PanelSample& sample : _panels) _types.push_back(sample.type);
    }

    /// Closes what the last visit opened, the panels that it led to included, and opens the next panel.
    void VisitNext() {
        for (const PanelEnum type : _types) {
            if (HasPanelOpened(type)) ClosePanel(type);
        }
        const PanelSample& sample = _panels[_next++ % _panels.size()];
        OpenPanel(sample.type, sample.args);
    }

    int visits() const { return static_cast<int>(_next); }

private:
    std::vector<PanelSample> _panels;
    std::vector<PanelEnum> _types;
    size_t _next = 0;
};

/// Plays on from where the line before ended, up to the minute given.
void FieldUntilMinute(benchmark::State& state) {
    static i64 samples = 0;
    static std::optional<PanelTour> tour;
    if (samples == 0) {
        FillChat();
        tour.emplace();
    }
    const std::string wait = fmt::format("wait {}", kSampleMilliseconds);
    for (auto _ : state) {
        for (; samples < state.range(0) * kSamplesPerMinute; ++samples) {
            if (samples % kSamplesPerVisit == 0) tour->VisitNext();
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
            KeepLow(state, "lowHeapMB", HeapMegabytes());
            KeepPeak(state, "residentMB", ResidentMegabytes());
        }
    }
    state.counters["visits"] = tour->visits();
}
BENCHMARK(FieldUntilMinute)->Arg(10)->DenseRange(60, 480, 60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ombrix

int main(int argc, char** argv) {
    return ombrix::RunWithVeteran(argc, argv, ombrix::DisplayMode::None,
                                  {"login", "tap MainPanel/Panel/CenterGroup/TopGroup/AutoAttack/Attack"});
}
