#include <benchmark/benchmark.h>

#include "game/view/ui/ui_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr u16 kMaterial = 1001;
constexpr u32 kStacks = 200;
constexpr u32 kBurst = 1'000;
/// Long enough for the notices to have gone and the red dots to be looked at again.
constexpr i64 kPauseMilliseconds = 5'000;

/// The engine on virtual time, and a role with a full bag.
class Game : public EngineTest {
public:
    Game() {
        LoadSampleTables();
        UIManager::Inst().Init();
        GiveMainPlayer({.level = 80, .items = std::vector<TestRole::Item>(kStacks, {kMaterial})});
    }

    using EngineTest::StepFor;
    FakeLink link;

private:
    void TestBody() override {}
};

/// From the bytes of 1,000 item updates, most of them gains, to the bags, notices and red dots. It should fit into one
/// frame, 33 ms.
void ItemUpdateBurst(benchmark::State& state) {
    Game game;
    std::vector<std::vector<u8>> frames;
    for (u32 index = 0; index < kBurst; ++index) {
        frames.push_back(BuildFrame(S2CUpdateItemMsg{.trigger = TriggerType::DirectItem,
                                                     .type = ItemContainerType::ItemBag,
                                                     .sn = index % kStacks + 1,
                                                     .count = static_cast<u16>(index / kStacks + 2)}));
    }
    for (auto _ : state) {
        for (const std::vector<u8>& frame : frames) game.link.PushFrame(frame);
        state.PauseTiming();
        game.StepFor(kPauseMilliseconds);
        state.ResumeTiming();
    }
}
BENCHMARK(ItemUpdateBurst)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix
