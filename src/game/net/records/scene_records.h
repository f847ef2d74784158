#pragma once

#include "engine/core/fields.h"
#include "game/net/records/common_records.h"
#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"

// The units, bosses, teams and rankings of a scene. Positions are map pixels.
namespace ombrix {

/// Another player in the scene.
struct StScenePlayer {
    u32 id = 0;
    u32 battleUnitID = 0;
    u32 serverID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u32 fightPower = 0;
    u32 troopsID = 0;
    std::string troopsName;
    u16 titleID = 0;
    u16 mountShape = 0;
    u16 wingShape = 0;
    u16 godWeaponShape = 0;
    u16 fashionShape = 0;
    u16 guardingShap = 0;
    Vec2 pos;
    DirectionType dir{};
    u8 camp = 0;
    u64 curHp = 0;

    void Fields(auto& io) {
        io(id, battleUnitID, serverID, name, job, sex, fightPower, troopsID, troopsName, titleID, mountShape, wingShape,
           godWeaponShape, fashionShape, guardingShap, pos, dir, camp, curHp);
    }
};

/// A monster in the scene.
struct StMonster {
    u32 id = 0;
    u32 battleUnitID = 0;
    u16 templateID = 0;
    u8 number = 0;
    u64 hp = 0;
    u32 protect = 0;
    u32 maxProtect = 0;
    u16 x = 0;
    u16 y = 0;
    DirectionType dir{};
    u64 maxHp = 0;

    void Fields(auto& io) { io(id, battleUnitID, templateID, number, hp, protect, maxProtect, x, y, dir, maxHp); }
};

/// A pet in the scene.
struct StPetData {
    u32 id = 0;
    u32 battleUnitID = 0;
    u32 serverID = 0;
    u16 templateID = 0;
    u32 ownerID = 0;
    std::string ownerName;
    bool isRobot = false;    ///< Its owner is a robot.
    u16 metamorphoseID = 0;  ///< The look it is transformed into.

    void Fields(auto& io) { io(id, battleUnitID, serverID, templateID, ownerID, ownerName, isRobot, metamorphoseID); }
};

/// An entry of a boss's killer list.
struct StkillerData {
    std::string name;
    u64 damage = 0;
    u32 time = 0;

    void Fields(auto& io) { io(name, damage, time); }
};

/// One boss of a scene rule type.
struct StBossData {
    u16 monsterID = 0;
    u32 battleUnitID = 0;
    u16 index = 0;  ///< Of the boss's scene rule.
    u32 owerID = 0;
    std::vector<StPlayerHeadData> owerDatas;
    u64 hp = 0;
    u64 maxHp = 0;
    u32 deadTime = 0;
    u32 rebirth = 0;  ///< When it comes back.
    std::vector<StkillerData> killers;
    u8 attackerCount = 0;
    u8 status = 0;
    u16 shield = 0;
    u32 shieldTime = 0;

    void Fields(auto& io) {
        // `owerID` stands between the owners' count and the owners.
        auto owerCount = static_cast<u16>(owerDatas.size());
        io(monsterID, battleUnitID, index, owerCount, owerID);
        io(Sized(owerDatas, owerCount), hp, maxHp, deadTime, rebirth, Counted<u8>(killers), attackerCount, status,
           shield, shieldTime);
    }
};

/// A member of a scene team.
struct StTeamMemberData {
    u32 playerID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u16 level = 0;
    u32 fightPower = 0;
    u64 curHp = 0;
    u64 maxHp = 0;

    void Fields(auto& io) { io(playerID, name, job, sex, level, fightPower, curHp, maxHp); }
};

/// A scene team in a list.
struct StTeamData {
    u32 teamID = 0;
    std::vector<StTeamMemberData> datas;
    u32 limitPower = 0;  ///< The fight power needed to join.

    void Fields(auto& io) { io(teamID, Counted<u8>(datas), limitPower); }
};

/// An entry of a scene's damage ranking.
struct StSceneRankData {
    u32 rankID = 0;  ///< The player.
    u16 index = 0;
    u32 serverID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u64 rankValue = 0;
    u32 attach = 0;

    void Fields(auto& io) { io(rankID, index, serverID, name, job, sex, rankValue, attach); }
};

/// A computer-controlled player. No message carries one yet.
struct StRobot {
    u32 id = 0;
    u32 battleUnitID = 0;
    u32 serverID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u8 vip = 0;
    u8 transLevel = 0;
    u16 level = 0;
    u16 medalLevel = 0;
    u16 nobilityLevel = 0;
    u32 troopsID = 0;
    std::string troopsName;
    u16 titleID = 0;
    std::vector<u16> equips;  ///< Item ids.
    u16 mountShow = 0;
    u16 wingShow = 0;
    u64 hp = 0;
    u64 maxHP = 0;
    Vec2 pos;
    DirectionType dir{};
    u32 fightPower = 0;
    u16 petID = 0;
    u16 godWeaponShow = 0;
    u16 fashionShow = 0;
    u16 dragonGodShow = 0;
    u16 guardingAngelID = 0;
    u16 kylinArmsShape = 0;

    void Fields(auto& io) {
        io(id, battleUnitID, serverID, name, job, sex, vip, transLevel, level, medalLevel, nobilityLevel, troopsID,
           troopsName, titleID, Counted<u8>(equips), mountShow, wingShow, hp, maxHP, pos, dir, fightPower, petID,
           godWeaponShow, fashionShow, dragonGodShow, guardingAngelID, kylinArmsShape);
    }
};

}  // namespace ombrix
