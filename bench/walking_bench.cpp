#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine_root.h"
#include "engine/core/random.h"
#include "engine/storage/storage.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/pet_unit.h"
#include "host/host.h"
#include "host/render/camera.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/files.h"
#include "support/game/test_map.h"

namespace ombrix {
namespace {

constexpr u32 kFirstUnitID = 100;
/// In cells, either way from the middle of the map.
constexpr i32 kRoamingRange = 8;
/// Followers set off only once the unit ahead of them is far enough away, so it takes some 700 frames, 12 seconds at
/// the host's 60 a second, before as many walk as ever do at once: nine in ten. Until then a frame costs less.
constexpr i32 kWarmUpFrames = 800;

/// The client on a map, with its HUD but without a display. Its cameras are off, so nothing is drawn.
Host& StartWorld() {
    static const sys::TempFolder dataFolder;
    sys::Environment::UseVirtualTime(1'560'000'000'000);
    sys::Environment::SetDataFolder(dataFolder.path());
    Host& host = *new Host({.display = DisplayMode::None});
    OmbrixStorage::Init("Android");
    OmbrixEngineRoot::Launch({.entryName = ""});
    TestMap::Enter({.copymap = true});
    host.Step();
    for (const Ref<gfx::Camera>& camera : Scene::Inst().GetAll<gfx::Camera>()) camera->SetEnabled(false);
    return host;
}

Vec2i RandomCell() {
    const auto offset = [] { return OmbrixRandom::Range(-kRoamingRange, kRoamingRange); };
    return TestMap::kStartCell + Vec2i(offset(), offset());
}

template <class Unit>
Ref<Unit> AddUnit(BattleUnitType type, u32 id, u32 templateID, std::string_view model) {
    const Ref<Unit> unit = BattleUnitManager::Inst().CreateBattleUnit<Unit>(type, id, id, templateID, model);
    unit->SetCurHP(1);
    unit->SetMoveSpeed(BattleUnit::kWalkSpeed);
    unit->SetPosition(MainPlayer()->position());
    unit->InitRenderData();
    return unit;
}

/// A player with a name over its head and every follower slot filled.
Ref<PlayerUnit> AddParty(u32& nextID) {
    const auto leader = AddUnit<PlayerUnit>(BattleUnitType::Player, nextID++, 0, "Models/Characters/1000");
    leader->SetFashionShape(1000);
    leader->UpdateName("Wanderer");
    for (const FollType slot : {FollType::Pet, FollType::XianLv, FollType::XuanNv, FollType::TianShen}) {
        leader->AddFollower(AddUnit<PetUnit>(BattleUnitType::Pet, nextID++, TestMap::kWolf, "Models/Attackers/1001"),
                            slot);
    }
    return leader;
}

/// One frame without drawing, with that many players who each search a new path as soon as they arrive. 100 should
/// take under 2 ms, and 1,000 at most twelve times as long.
void WalkingPlayers(benchmark::State& state) {
    static Host& host = StartWorld();
    u32 nextID = kFirstUnitID;
    std::vector<Ref<PlayerUnit>> players;
    while (std::ssize(players) < state.range(0)) players.push_back(AddParty(nextID));

    const auto runFrame = [&players] {
        for (const Ref<PlayerUnit>& player : players) {
            if (player->curActionType() != ActionType::Move) player->Move(RandomCell());
            player->Update();
        }
        host.Step();
    };
    for (i32 frame = 0; frame < kWarmUpFrames; ++frame) runFrame();

    for (auto _ : state) runFrame();

    for (u32 id = kFirstUnitID; id < nextID; ++id) BattleUnitManager::Inst().RemoveBattleUnit(id);
    host.Step();
}

double Fastest(const std::vector<double>& runs) {
    return *std::ranges::min_element(runs);
}

// Other work on the machine takes cache from a run at random moments, and the more likely so the longer the run. So a
// run of either size walks the same number of player-frames and lasts about as long, each size runs ten times, and the
// fastest of the ten ("_min"), which was disturbed least, is the one to compare.
constexpr i64 kPlayerFramesPerRun = 15'000;
constexpr i32 kRuns = 10;

[[maybe_unused]] const bool registered = [] {
    for (const i64 players : {100, 1'000}) {
        benchmark::RegisterBenchmark("WalkingPlayers", WalkingPlayers)
            ->Arg(players)
            ->Iterations(kPlayerFramesPerRun / players)
            ->Repetitions(kRuns)
            ->ComputeStatistics("min", Fastest)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace ombrix
