/*
 * Measures the widget layer on a host that runs on virtual time: a screen left alone, a list moved
 * from stop to stop, and a template cloned over and over. The first two report what each frame
 * costs in counts, read around `host.Step()`, beside the time the benchmark library takes.
 * `MakeRows` builds the grid both for the still screen and for the template that is cloned.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "host/assets/template.h"
#include "host/host.h"
#include "host/render/camera.h"
#include "host/ui/layout_schedule.h"
#include "host/ui/root.h"
#include "host/ui/widgets.h"
#include "support/host/widget_sampler.h"

// The targets: a still screen of 2,000 widgets does no layout, allocation or redraw; a window with a list of 50 rows
// takes at most 30 draw calls; cloning 300 nodes takes under 1 ms, and 3,000 at most twelve times as long.

namespace ombrix {
namespace {

constexpr int kNodesPerRow = 5;
constexpr int kSettlingMilliseconds = 200;

Ref<Node> MakeRows(Ref<Node> parent, int nodeCount) {
    ProvideSamplerSprites();
    const Ref<Node> grid =
        Put(parent, "Grid", {}, "Grid", {{"cell", "660 104"}, {"maxPerLine", "13"}, {"align", "Center"}});
    // The division drops a remainder: 2,000 nodes give 400 rows, 300 give 60, and 304 would give
    // 60 as well.
    for (int row = 0; row < nodeCount / kNodesPerRow; ++row) PutSamplerRow(grid, row);
    return grid;
}

void StillScreen(benchmark::State& state) {
    Host host(OnVirtualTime());
    gfx::Camera::CreateForUi();
    MakeRows(ui::Root::CreateWindow("Window"), 2000)->SetLocalScale(0.08f);  // all of it on the screen
    host.StepFor(kSettlingMilliseconds);

    // These are read only after the settling time, so that the work of building and first laying
    // out the grid is not counted. The counters below are differences from here, summed over all
    // iterations and not averaged.
    const u64 layouts = ui::LayoutSchedule::Inst().arrangeCount();
    const u64 repaints = ui::Root::repaintCount();
    const u64 redraws = host.drawStats().redraws;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        host.Step();
        allocations += AllocationCount() - before;
    }
    state.counters["layouts"] = static_cast<double>(ui::LayoutSchedule::Inst().arrangeCount() - layouts);
    state.counters["repaints"] = static_cast<double>(ui::Root::repaintCount() - repaints);
    state.counters["redraws"] = static_cast<double>(host.drawStats().redraws - redraws);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(StillScreen)->Unit(benchmark::kMicrosecond);

void ScrollingWindow(benchmark::State& state) {
    constexpr int kStops = 100;
    Host host(OnVirtualTime());
    gfx::Camera::CreateForUi();
    const Ref<ui::ScrollView> list = OpenWidgetSampler()->Find<ui::ScrollView>("List");

    int stop = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        // With 100 stops the fraction runs 0, 0.01 and so on to 0.99, then starts again at 0. The
        // cast keeps the division from being one of integers, which would give 0 at every stop.
        list->SetScrollFraction(0, static_cast<float>(stop++ % kStops) / kStops);
        host.Step();
        // The counter is that of the worst frame, since a mean could hide a stop that goes over
        // the target.
        drawCalls = std::max(drawCalls, host.drawStats().drawCalls);
    }
    state.counters["drawCalls"] = drawCalls;
}
BENCHMARK(ScrollingWindow)->Unit(benchmark::kMicrosecond);

void CloneTemplate(benchmark::State& state) {
    Host host(OnVirtualTime());
    const Template rows(*MakeRows({}, static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const Ref<Node> clone = rows.Instantiate();
        // Only `Instantiate` is on the clock. The clone is destroyed and a frame run before the
        // next iteration, so clones do not pile up and slow the later ones.
        state.PauseTiming();
        clone->DestroyNow();
        host.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(CloneTemplate)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ombrix
