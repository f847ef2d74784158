#pragma once

#include "game/types/battle_enums.h"

namespace ombrix {

/// One effect of a skill or of a growth step.
struct SkillAffectData {
    SkillAffectType type = SkillAffectType::None;
    u32 id = 0;
    u32 maxAffect = 0;
    u32 rate = 0;
    u32 extra = 0;
    u32 odds = 0;
};

/// One effect of a buff.
struct BuffAffectData {
    BuffAffectType type = BuffAffectType::None;
    TargetLockType lockType = TargetLockType::None;
    u32 rate = 0;
    u32 referValue = 0;
    u32 value = 0;
};

/// A monster that a scene rule places.
struct MonsterData {
    u32 id = 0;
    u32 index = 0;
    DirectionType dir = DirectionType::Up;
};

}  // namespace ombrix
