#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "game/view/ui/ui_manager.h"
#include "host/host.h"
#include "host/ui/scroll_view.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"
#include "support/host/widget_sampler.h"

// The targets: a bag of 500 items opens within one frame (33 ms), and scrolls without allocating.

namespace ombrix {
namespace {

constexpr int kItemCount = 500;

/// Pieces of every tier, quality and slot, so that a cell which is used again really changes.
void FillBag() {
    LoadSampleTables();
    TestRole role{.level = 100};
    for (int i = 0; i < kItemCount; ++i) {
        const auto id = static_cast<u16>(10000 + i / 3 % 5 * 1000 + i % 7 * 100 + i / 7 % 10);
        role.items.push_back({id, 1, ItemContainerType::EquipBag});
    }
    GiveMainPlayer(role);
    UIManager::Inst().Init();
}

/// From the request to the end of the first frame drawn.
void OpenFullBag(benchmark::State& state) {
    Host host(OnVirtualTime());
    FakeLink link;
    FillBag();
    for (auto _ : state) {
        OpenPanel(PanelEnum::BagPanel);
        host.Step();
        state.PauseTiming();
        ClosePanel(PanelEnum::BagPanel);
        host.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenFullBag)->Unit(benchmark::kMillisecond);

void ScrollFullBag(benchmark::State& state) {
    constexpr float kPixelsPerFrame = 60;
    Host host(OnVirtualTime());
    FakeLink link;
    FillBag();
    OpenPanel(PanelEnum::BagPanel);
    host.Step();
    const auto view = UIManager::Inst()
                          .GetPanelObject(PanelEnum::BagPanel)
                          ->Find<ui::ScrollView>("Panel/EquipBagPanelGroup/EquipBagPanelComponent/ScrollView");

    float step = kPixelsPerFrame;
    const auto scroll = [&] {
        if (view->scrollFraction().y >= 0.99f) step = -kPixelsPerFrame;
        if (view->scrollFraction().y <= 0.01f) step = kPixelsPerFrame;
        view->ScrollBy({0, step});
        host.Step();
    };
    // One way down, for the glyphs to be drawn and the buffers to reach their size.
    while (step > 0) scroll();

    const std::size_t before = AllocationCount();
    for (auto _ : state) scroll();
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
    ClosePanel(PanelEnum::BagPanel);
}
BENCHMARK(ScrollFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ombrix
