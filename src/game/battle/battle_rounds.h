#pragma once

#include <vector>

#include "game/types/battle_enums.h"
#include "host/base/ordered_map.h"

// A turn battle as it is replayed. Units are named by their battle slot.
namespace ombrix {

struct StBattleRoundsData;

/// Something that comes with a hit.
struct AttachEffectData {
    AttachEffectType type = AttachEffectType::None;
    u8 subtype = 0;
    bool isAdd = false;
    u32 value = 0;
    u8 targetID = 0;  // the unit that it concerns
    u64 curHp = 0;    // of that unit, afterwards
};

/// What an attack does to one target.
struct AttackData {
    u8 targetID = 0;
    bool isAdd = false;  // a gain, not a loss
    u32 damage = 0;
    u64 curHp = 0;  // after the hit
    AttachEffectType type = AttachEffectType::None;
    OrderedMap<AttachEffectType, AttachEffectData> attachEffect;
};

struct Attack {
    u8 battleID = 0;  // the attacker
    u16 skillID = 0;
    std::vector<AttackData> datas;  // one for each target
};

struct BattleRoundsData {
    u8 curRounds = 0;
    std::vector<AttackData> statusDatas;  // kept, but not shown
    std::vector<Attack> datas;

    static BattleRoundsData From(const StBattleRoundsData& record);
};

/// A reserve that waits outside the stage.
struct SubbedData {
    BattleUnitType type = BattleUnitType::None;
    u8 battleID = 0;
    u16 templateID = 0;
    u16 titleID = 0;
    u64 curHp = 0;
    u64 maxHp = 0;
    u8 positionID = 0;
};

}  // namespace ombrix
