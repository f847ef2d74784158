#pragma once

#include "engine/core/fields.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"

// The guild.
namespace ombrix {

/// The role's own guild.
struct StTroopsData {
    u32 id = 0;
    std::string name;
    u8 noticeType = 0;  ///< One of the preset notices.
    u8 level = 0;
    u32 exp = 0;
    u32 limitFight = 0;  ///< The fight power that an applicant needs.
    u32 createTime = 0;
    TroopsJoinCondition condition{};
    u32 fightPower = 0;

    void Fields(auto& io) { io(id, name, noticeType, level, exp, limitFight, createTime, condition, fightPower); }
};

/// A member.
struct StTroopsMemberData {
    u32 id = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    TroopsMemberJobEnum jobTitle{};  ///< `Max` is an ordinary member.
    u32 contribution = 0;
    u32 fightPower = 0;
    u32 loginOutTime = 0;
    GameStatus gameState{};

    void Fields(auto& io) { io(id, name, job, sex, jobTitle, contribution, fightPower, loginOutTime, gameState); }
};

/// A guild in the guild list.
struct StTroopsListData {
    u32 id = 0;
    TroopsJoinCondition condition{};
    u8 level = 0;
    u32 limitFight = 0;
    std::string name;
    u8 memberCount = 0;
    std::string commanderName;
    u32 fightPower = 0;

    void Fields(auto& io) { io(id, condition, level, limitFight, name, memberCount, commanderName, fightPower); }
};

/// An application to join.
struct StTroopsApplyData {
    u32 playerID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u16 level = 0;
    u32 time = 0;  ///< When the applicant went offline.
    u32 fightPower = 0;

    void Fields(auto& io) { io(playerID, name, job, sex, level, time, fightPower); }
};

/// An entry of the guild's event record.
struct StTroopsDynamicRecord {
    std::string name;
    std::string targetName;
    i32 value = 0;
    TroopsEventType eventType{};
    u32 time = 0;

    void Fields(auto& io) { io(name, targetName, value, eventType, time); }
};

/// An entry of the peach tree's record.
struct StFlatPeachRecord {
    std::string name;
    u32 time = 0;
    PeachType type{};

    void Fields(auto& io) { io(name, time, type); }
};

}  // namespace ombrix
