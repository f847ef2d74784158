#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/types/item_records.h"
#include "game/types/numerical_enums.h"
#include "host/base/ordered_map.h"

// What the role holds beside its numericals and items: time limits, companions' skills and slots, the expedition.
namespace ombrix {

/// A numerical that expires.
struct TimeLimitData {
    NumericalType type = NumericalType::Max;
    u16 subtype = 0;
    u32 createTime = 0;    // Unix seconds
    u32 durationTime = 0;  // seconds
};

/// The income of the last absence.
struct OfflineData {
    u32 money = 0;
    u32 exp = 0;
    u32 equip = 0;
    u32 items = 0;
    u32 offTimes = 0;
    u32 saleCount = 0;
};

/// One spirit slot of a spirit child.
struct YulingData {
    u16 monsterID = 0;
    u32 index = 0;
    u32 level = 0;
};

/// One soul-gem slot of a spirit child.
struct YuhunData {
    u16 monsterID = 0;
    u32 index = 0;
    u32 level = 0;
    ItemPtr equipData;  // the gem in it, or null
};

/// A companion's skills.
struct BaptizeSkillData {
    u32 monsterID = 0;
    std::vector<u16> skillList;
    std::vector<u16> baptizeSkillList;  // re-rolled and not saved yet
};

/// The skills of one of the saintess's instruments.
struct FaQiBaptizeSkillData {
    i32 index = 0;
    std::vector<u16> skills;
    std::vector<u16> baptizeSkillList;  // re-rolled and not saved yet
    u8 lockMask = 0;                    // the skills that a re-roll leaves alone
};

/// One target of the master task, and where it stands on the map.
struct FomalhautData {
    u32 battleUnitID = 0;
    u16 monsterID = 0;
    u8 number = 0;
    u8 star = 0;
    u16 posX = 0;
    u16 posY = 0;
};

/// One of the player's companions on the expedition.
struct ExpeditionAssistData {
    NumericalType assistType = NumericalType::Max;
    u16 templateID = 0;
    u8 hpRadio = 0;  // health left, in percent
    bool hasBattle = false;
};

/// The player's side of the expedition.
struct ExpeditionSelfData {
    u32 hpRadio = 0;  // health left, in percent
    OrderedMap<NumericalType, std::vector<std::shared_ptr<ExpeditionAssistData>>> assistPool;
};

/// One companion of an expedition enemy.
struct AssistHeadData {
    u16 templateID = 0;
    u16 level = 0;
    u32 hpRadio = 0;  // health left, in percent
};

/// The enemy of the expedition's next stage.
struct ExpeditionEnemyData {
    std::string name;
    JobType job = JobType::Max;
    SexType sex = SexType::Max;
    u32 level = 0;
    u32 fightPower = 0;
    u32 hpRadio = 0;  // health left, in percent
    std::vector<AssistHeadData> assistList;
};

/// A player's head card in brackets and lists.
struct PlayerHeadData {
    std::string name;
    u32 serverID = 0;
    SexType sex = SexType::Max;
    JobType job = JobType::Max;
    u16 level = 0;
    u32 fightPower = 0;
};

}  // namespace ombrix
