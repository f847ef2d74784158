#pragma once

#include "game/player/player_unit.h"
#include "game/scene/monster_unit.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

// The first sample map with a main player on it, for tests and benchmarks of units. Launch the engine root first.
namespace ombrix::TestMap {

/// The middle of the open ground.
constexpr Vec2i kStartCell{40, 40};

// Rows that `Enter` adds to the monster table. All have the same model.
constexpr u16 kWolf = 64001;
constexpr u16 kBoss = 64002;
constexpr u16 kGuardian = 64003;
constexpr u16 kWithoutModel = 64004;

struct Options {
    SceneRuleType rule = SceneRuleType::Normal;
    bool copymap = false;
    u32 troopsID = 0;
    /// Further changes to the sample tables.
    std::vector<InlineTable> tables{};
};

/// Signs in and enters a rule on the map, at `kStartCell`. The HUD opens in the next frame.
Ref<PlayerUnit> Enter(Options options = {});

/// A monster of the server's, whose `id` and `battleUnitID` are both `id`.
Ref<MonsterUnit> AddMonster(u32 id, u16 templateID, Vec2i cell, u64 hp = 100);

Vec2 PixelOf(Vec2i cell);
Vec2i CellOf(const BattleUnit& unit);

}  // namespace ombrix::TestMap
