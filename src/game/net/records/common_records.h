#pragma once

#include "engine/core/fields.h"
#include "engine/datacfg/capital_type.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/task_enums.h"

// Records that several message families carry.
namespace ombrix {

/// One attribute of an item or of a slot that can be re-rolled.
struct StAttributeData {
    AttributeType type{};
    u32 value = 0;
    u32 baptizeValue = 0;      ///< Gained by re-rolling so far.
    i32 baptizeTempValue = 0;  ///< Proposed by the last re-roll and not yet kept.

    void Fields(auto& io) { io(type, value, baptizeValue, baptizeTempValue); }
};

/// One attribute of a unit.
struct StAttributeValue {
    AttributeType type{};
    u32 value = 0;

    void Fields(auto& io) { io(type, value); }
};

/// One item: in a bag, worn, mailed or rewarded.
struct StItemData {
    u32 sn = 0;  ///< Unique among the role's items; 0 means no item.
    u16 id = 0;
    u16 level = 0;
    EquipQuality quality{};  ///< White keeps the quality of the item table.
    u16 count = 0;
    u32 createTime = 0;
    u32 durationTime = 0;                ///< Seconds from `createTime`; 0 means no limit.
    std::vector<StAttributeData> attrs;  ///< When present they replace those of the item table.
    std::vector<u16> skills;
    u16 awakenLevel = 0;

    void Fields(auto& io) {
        io(sn, id, level, quality, count, createTime, durationTime, Counted<u8>(attrs), Counted<u8>(skills),
           awakenLevel);
    }
};

/// One bag.
struct StItemContainer {
    ItemContainerType type{};
    std::vector<StItemData> items;

    void Fields(auto& io) { io(type, Counted<u16>(items)); }
};

/// One cost or reward.
struct StCapitalData {
    CapitalType type{};
    u8 subType = 0;  ///< The `MoneyType` or the `NumericalType`.
    u16 id = 0;      ///< Of the item or item pack.
    u16 level = 0;   ///< For a numerical, its subtype.
    u32 count = 0;
    EquipQuality quality{};
    std::vector<StAttributeData> attrs;

    void Fields(auto& io) { io(type, subType, id, level, count, quality, Counted<u8>(attrs)); }
};

/// An item worn in a slot.
struct StEquipData {
    EquipType gridType{};
    StItemData equipData;

    void Fields(auto& io) { io(gridType, equipData); }
};

/// One entry of a numerical store.
struct StNumericalUpData {
    NumericalType type{};
    u16 subtype = 0;
    u32 value = 0;

    void Fields(auto& io) { io(type, subtype, value); }
};

/// An amount of one stack, in requests that consume items.
struct StUseItem {
    u32 sn = 0;
    u16 count = 0;

    void Fields(auto& io) { io(sn, count); }
};

/// An opponent or a ranked player in a challenge list.
struct StDefier {
    u32 playerID = 0;  ///< With the top bit set, a row of the battle-group table.
    std::string name;
    JobType job{};
    SexType sex{};
    u32 fightPower = 0;
    u32 serverID = 0;
    u16 mountShow = 0;
    u16 wingShow = 0;
    u16 godWeaponShow = 0;
    u16 fashionShow = 0;
    u16 titleID = 0;
    u32 value = 0;  ///< The list's own figure; in the arena, the rank.
    u8 xianweiLevel = 0;
    u32 addition = 0;

    void Fields(auto& io) {
        io(playerID, name, job, sex, fightPower, serverID, mountShow, wingShow, godWeaponShow, fashionShow, titleID,
           value, xianweiLevel, addition);
    }
};

/// The short card of a player.
struct StPlayerHeadData {
    std::string name;
    u32 serverID = 0;
    SexType sex{};
    JobType job{};
    u16 level = 0;
    u32 fightPower = 0;
    u8 hp = 0;  ///< Percent.

    void Fields(auto& io) { io(name, serverID, sex, job, level, fightPower, hp); }
};

/// Progress of one mentor-and-apprentice task.
struct StMentorOrPupilTask {
    u16 taskID = 0;
    u8 value = 0;

    void Fields(auto& io) { io(taskID, value); }
};

/// An assist unit that the role takes on an expedition.
struct StExpeditionAsk {
    NumericalType assistType{};  ///< Its growth line.
    u16 templateID = 0;
    u8 hp = 0;               ///< Percent.
    bool hasBattle = false;  ///< It has fought on this expedition.

    void Fields(auto& io) { io(assistType, templateID, hp, hasBattle); }
};

/// One entry of a ranking.
struct StRankListData {
    u32 objectID = 0;  ///< The player or guild; 0 marks an empty entry.
    u32 serverID = 0;
    u32 index = 0;  ///< From 0.
    std::string name;
    std::vector<std::string> texts;  ///< The first is the guild name.
    std::vector<u32> datas;          ///< Their meaning depends on the ranking.

    void Fields(auto& io) { io(objectID, serverID, index, name, Counted<u8>(texts), Counted<u8>(datas)); }
};

/// Progress towards one target of a task.
struct StTaskProgress {
    TaskTargetType targetType{};
    u8 targetSubType = 0;
    u16 targetID = 0;
    i32 value = 0;

    void Fields(auto& io) { io(targetType, targetSubType, targetID, value); }
};

}  // namespace ombrix
