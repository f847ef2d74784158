#pragma once

#include "engine/core/fields.h"
#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"

// Turn battles and team rooms.
namespace ombrix {

/// A unit that enters a battle.
struct StBattleData {
    BattleUnitType type{};
    u8 battleID = 0;  ///< Its slot, by which attacks name it.
    SexType sex{};
    JobType job{};
    std::string name;
    u16 templateID = 0;
    u16 titleID = 0;
    u64 curHp = 0;
    u64 maxHp = 0;
    u8 positionID = 0;  ///< Place in the formation, from 1.
    u8 flyUpLevel = 0;
    u16 weaponShowID = 0;
    u16 guardingShowID = 0;
    u16 fashionShowID = 0;
    u16 wingShowID = 0;
    u8 aperture = 0;  ///< The aura of a companion.

    void Fields(auto& io) {
        io(type, battleID, sex, job, name, templateID, titleID, curHp, maxHp, positionID, flyUpLevel, weaponShowID,
           guardingShowID, fashionShowID, wingShowID, aperture);
    }
};

/// An effect attached to a hit.
struct StAttachEffectData {
    AttachEffectType type{};
    u8 subtype = 0;
    bool isAdd = false;
    u32 value = 0;
    u8 targetID = 0;  ///< The slot that it lands on.
    u64 curHp = 0;    ///< Of that unit, afterwards.

    void Fields(auto& io) { io(type, subtype, isAdd, value, targetID, curHp); }
};

/// What an attack does to one target.
struct StAttackData {
    u8 targetID = 0;     ///< Battle slot.
    bool isAdd = false;  ///< Healing rather than damage.
    u32 damage = 0;
    u64 curHp = 0;            ///< After the hit.
    AttachEffectType type{};  ///< The kind of hit.
    std::vector<StAttachEffectData> attachEffect;

    void Fields(auto& io) { io(targetID, isAdd, damage, curHp, type, Counted<u8>(attachEffect)); }
};

/// One attack.
struct StAttack {
    u8 battleID = 0;  ///< The attacker's slot.
    u16 skillID = 0;
    std::vector<StAttackData> datas;  ///< One per target.

    void Fields(auto& io) { io(battleID, skillID, Counted<u8>(datas)); }
};

/// One round.
struct StBattleRoundsData {
    u8 curRounds = 0;
    std::vector<StAttackData> statusDatas;  ///< Changes outside any attack.
    std::vector<StAttack> datas;            ///< In playing order.

    void Fields(auto& io) { io(curRounds, Counted<u8>(statusDatas), Counted<u8>(datas)); }
};

/// A team room in a list.
struct StTeamRoomData {
    u32 roomID = 0;
    u32 serverID = 0;
    u8 playerCount = 0;
    std::string name;  ///< The captain's.

    void Fields(auto& io) { io(roomID, serverID, playerCount, name); }
};

/// A member of a team room.
struct StTeamRoomPlayerData {
    u32 playerID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u16 level = 0;
    u32 fightPower = 0;
    bool isCaptain = false;

    void Fields(auto& io) { io(playerID, name, job, sex, level, fightPower, isCaptain); }
};

}  // namespace ombrix
