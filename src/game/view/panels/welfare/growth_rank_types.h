#pragma once

#include <optional>
#include <span>

#include "game/types/numerical_enums.h"
#include "game/types/task_enums.h"

namespace ombrix {

/// How the holder of a growth ranking's first place is shown.
enum class GrowthLookKind : u8 { Mount, Spirit, Weapon, Wing, Aperture, ShapePicture, MonsterWithEffect, Monster };

/// What a growth ranking ranks: the player's own level and power in that line, and the look of its leader.
struct GrowthRanking {
    DynTaskType type;
    std::optional<NumericalType> level;  // none: the level reads 0
    std::optional<u32> power;            // the `FightPower` subtype; none: the power reads 0
    i32 titlePart;                       // of the power column's title
    GrowthLookKind look;
};

/// The growth rankings of the opening-server event, in the order in which they take turns.
std::span<const GrowthRanking> GrowthRankings();
/// One of them; null for another type.
const GrowthRanking* FindGrowthRanking(DynTaskType type);

}  // namespace ombrix
