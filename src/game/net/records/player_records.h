#pragma once

#include "engine/core/fields.h"
#include "game/net/records/common_records.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"

// The record of the signed-in role.
namespace ombrix {

/// A learned skill.
struct StSkillData {
    u16 id = 0;
    u16 level = 0;

    void Fields(auto& io) { io(id, level); }
};

/// A numerical value that expires.
struct StTimeLimitData {
    NumericalType type{};
    u16 subType = 0;
    u32 createTime = 0;
    u32 durationTime = 0;  ///< Seconds.

    void Fields(auto& io) { io(type, subType, createTime, durationTime); }
};

/// The skills of an assist unit or of a talisman slot.
struct StAssistSkillsData {
    u16 monsterID = 0;  ///< For a talisman, the slot.
    std::vector<u16> skillList;
    std::vector<u16> baptizeSkill;  ///< Offered by the last re-roll and not yet saved.

    void Fields(auto& io) { io(monsterID, Counted<u8>(skillList), Counted<u8>(baptizeSkill)); }
};

/// The level of one slot of a spirit child.
struct StYuLingData {
    u16 monsterID = 0;
    u8 index = 0;
    u8 level = 0;

    void Fields(auto& io) { io(monsterID, index, level); }
};

/// The soul gem in one slot of a spirit child.
struct StYuHunData {
    u16 monsterID = 0;
    u8 index = 0;
    StItemData equipData;
    u8 level = 0;  ///< Of the slot.

    void Fields(auto& io) { io(monsterID, index, equipData, level); }
};

/// The refined attributes of one target.
struct StRefinementAttr {
    u16 targetID = 0;
    std::vector<StAttributeData> attrs;

    void Fields(auto& io) { io(targetID, Counted<u8>(attrs)); }
};

/// A master-task unit on the map.
struct StFomalhautData {
    u16 templateID = 0;
    u8 number = 0;  ///< Its key among the role's units.
    u8 star = 0;
    u16 posX = 0;  ///< Map pixels.
    u16 posY = 0;

    void Fields(auto& io) { io(templateID, number, star, posX, posY); }
};

/// The name that the player gave to a pet.
struct StPetName {
    u16 monsterID = 0;
    std::string name;

    void Fields(auto& io) { io(monsterID, name); }
};

/// The whole role, sent compressed after login.
struct StPlayer {
    u32 id = 0;
    u32 battleUnitID = 0;
    u32 serverID = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u16 level = 0;
    u64 exp = 0;
    u32 vipExp = 0;
    u8 vipLevel = 0;
    std::vector<u64> money;  ///< Indexed by `MoneyType`.
    u32 createTime = 0;
    u32 onlineTime = 0;
    u32 troopsID = 0;  ///< 0 without a guild.
    std::vector<StNumericalUpData> numericals;
    std::vector<StEquipData> equips;
    std::vector<StSkillData> skills;
    u32 lastLoginTime = 0;
    u32 lastLogoutTime = 0;
    std::vector<StTimeLimitData> numericalsTimeLimit;
    std::vector<StAssistSkillsData> assistSkillsDatas;
    std::vector<u16> setSkills;  ///< In the order that battles use them.
    std::vector<StMentorOrPupilTask> bigPupilTasks;
    std::vector<StMentorOrPupilTask> littleTasks;
    std::vector<StAssistSkillsData> faQiDatas;
    std::string partnerName;
    std::vector<u32> partnerUpgradeTimes;  ///< One date per upgrade of the couple's house.
    std::vector<StYuLingData> yuLingDatas;
    std::vector<StYuHunData> yuHunDatas;
    std::vector<StRefinementAttr> refinementAttrs;
    std::vector<StFomalhautData> fomalhautDatas;
    u8 expeditionAskHp = 0;  ///< Percent.
    std::vector<StExpeditionAsk> expeditionDatas;
    std::vector<StPetName> petNames;

    void Fields(auto& io) {
        io(id, battleUnitID, serverID, name, job, sex, level, exp, vipExp, vipLevel, Counted<u8>(money), createTime,
           onlineTime, troopsID, Counted<u16>(numericals), Counted<u8>(equips), Counted<u8>(skills), lastLoginTime,
           lastLogoutTime, Counted<u8>(numericalsTimeLimit), Counted<u8>(assistSkillsDatas), Counted<u8>(setSkills),
           Counted<u8>(bigPupilTasks), Counted<u8>(littleTasks), Counted<u8>(faQiDatas), partnerName,
           Counted<u16>(partnerUpgradeTimes), Counted<u8>(yuLingDatas), Counted<u8>(yuHunDatas),
           Counted<u8>(refinementAttrs), Counted<u8>(fomalhautDatas), expeditionAskHp, Counted<u8>(expeditionDatas),
           Counted<u8>(petNames));
    }
};

}  // namespace ombrix
