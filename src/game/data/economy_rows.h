#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/datacfg/data_config.h"
#include "engine/datacfg/key_part.h"
#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/table_enums.h"
#include "game/types/task_enums.h"

// Rows of items, shops, growth and tasks. Cells that hold lists stay text here; derived_rows.h has them parsed.
namespace ombrix {

/// The definition of an item.
struct DCItem : DataConfig<u16, DCItem> {
    u16 id = 0;
    ItemType type{};
    ItemSubType subType{};
    u8 groupType = 0;  // groups pets in the atlas by their activation material
    u16 level = 0;
    std::string name;
    std::string needNumerical;
    std::string needCapitals;
    JobType job{};  // None for every job
    EquipQuality quality{};
    u16 maxCount = 0;
    bool canUse = false;
    bool autoUse = false;
    std::string saleCapitals;
    std::string decomposeCapitals;
    std::string smeltCapitals;
    u16 maxUseCount = 0;
    u16 dailyMaxUseCount = 0;
    std::string useAffects;
    u32 durationTime = 0;
    bool durationDay = false;  // the lifetime counts whole days from the item's creation
    std::string shape;         // the model or look that it shows
    std::string icon;
    std::string attributes;
    std::string openPanel;
    bool record = false;
    bool broadcast = false;
    std::string uiRes;  // its large picture
    std::string desc;
    std::string outputDesc;  // where to obtain it
    bool batchUse = false;
    i8 alertType = 0;

    OMBRIX_FIELDS(id, type, subType, groupType, level, name, needNumerical, needCapitals, job, quality, maxCount,
                  canUse, autoUse, saleCapitals, decomposeCapitals, smeltCapitals, maxUseCount, dailyMaxUseCount,
                  useAffects, durationTime, durationDay, shape, icon, attributes, openPanel, record, broadcast, uiRes,
                  desc, outputDesc, batchUse, alertType)

    Key GetKey() const { return id; }
};

/// An exchange or upgrade that starts from the item `id`.
struct DCExchange : DataConfig<u32, DCExchange> {
    u16 id = 0;
    ExchangeType type{};
    std::string materials;
    std::string needNumerical;
    u16 referId = 0;  // the item it leads to
    std::string incomes;

    OMBRIX_FIELDS(id, type, materials, needNumerical, referId, incomes)

    static Key KeyOf(Key16 id, Key8 type) { return JoinKey<Key>(id, type); }
    Key GetKey() const { return KeyOf(id, type); }
};

/// A shop.
struct DCMall : DataConfig<u16, DCMall> {
    MallID id{};
    MallType type{};
    u8 subType = 0;  // its tab
    std::string name;
    bool display = false;  // shown as a tab of the mall
    std::string needNumerical;
    bool canRefresh = false;  // only then do its goods have a purchase limit
    bool manualRefresh = false;
    std::string refreshMaterials;
    std::string refreshIncomes;
    u8 maxGoodsCount = 0;
    std::string refreshTime;  // a time-window rule
    std::string recoverTime;
    u8 recoverCount = 0;
    std::string limitTime;

    OMBRIX_FIELDS(id, type, subType, name, display, needNumerical, canRefresh, manualRefresh, refreshMaterials,
                  refreshIncomes, maxGoodsCount, refreshTime, recoverTime, recoverCount, limitTime)

    Key GetKey() const { return ToNumber(id); }
};

/// An article of a shop.
struct DCMallGoods : DataConfig<u16, DCMallGoods> {
    u16 id = 0;
    MallID mallId{};
    bool isHide = false;
    std::string originalPrice;
    std::string price;
    std::string needNumerical;
    std::string income;
    std::string extraIncome;
    std::string mutexRand;
    u16 buyMaxCount = 0;  // 0 for no limit
    std::string iconRes;

    OMBRIX_FIELDS(id, mallId, isHide, originalPrice, price, needNumerical, income, extraIncome, mutexRand, buyMaxCount,
                  iconRes)

    Key GetKey() const { return id; }
};

/// A numbered entry of a feature, which decides what the range, the lists and the number mean.
struct DCDynamic : DataConfig<u32, DCDynamic> {
    DynamicDataType type{};
    u16 subtype = 0;
    u16 minValue = 0;
    u16 maxValue = 0;
    bool useMax = false;
    std::string firstCapitals;
    std::string secondCapitals;
    u32 dataValue = 0;

    OMBRIX_FIELDS(type, subtype, minValue, maxValue, useMax, firstCapitals, secondCapitals, dataValue)

    static Key KeyOf(Key16 type, Key16 subtype) { return JoinKey<Key>(type, subtype); }
    Key GetKey() const { return KeyOf(type, subtype); }
};

/// One step of a growth value.
struct DCNumerical : DataConfig<u64, DCNumerical> {
    NumericalType type{};
    u16 subtype = 0;
    u16 level = 0;
    std::string name;
    u16 stage = 0;
    u8 chapter = 0;
    std::string needNumerical;
    std::string needValue;
    u16 odds = 0;  // of success, in ten-thousandths
    u16 critOdds = 0;
    std::string materials;
    std::string incomes;
    std::string attributes;
    std::string tempAttributes;
    std::string affects;
    u32 fightPower = 0;

    OMBRIX_FIELDS(type, subtype, level, name, stage, chapter, needNumerical, needValue, odds, critOdds, materials,
                  incomes, attributes, tempAttributes, affects, fightPower)

    static Key KeyOf(Key8 type, Key16 subtype, Key16 level) { return JoinKey<Key>(type, subtype, level); }
    Key GetKey() const { return KeyOf(type, subtype, level); }
};

/// A role level.
struct DCLevelUp : DataConfig<u16, DCLevelUp> {
    u16 level = 0;
    u64 exp = 0;  // needed to complete the level
    std::string attributes;

    OMBRIX_FIELDS(level, exp, attributes)

    Key GetKey() const { return level; }
};

/// A VIP level.
struct DCVip : DataConfig<u16, DCVip> {
    u8 type = 0;  // the game uses 3
    u8 level = 0;
    u32 exp = 0;
    std::string privileges;
    std::string desc;
    u8 showLevel = 0;  // the highest level that a player of this one may browse

    OMBRIX_FIELDS(type, level, exp, privileges, desc, showLevel)

    static Key KeyOf(Key8 type, Key8 level) { return JoinKey<Key>(type, level); }
    Key GetKey() const { return KeyOf(type, level); }
};

/// How a new role of a job starts.
struct DCBirth : DataConfig<u8, DCBirth> {
    JobType job{};
    u8 level = 0;
    SceneRuleType ruleType{};
    u16 ruleIndex = 0;
    std::string capitals;

    OMBRIX_FIELDS(job, level, ruleType, ruleIndex, capitals)

    Key GetKey() const { return ToNumber(job); }
};

/// A guild level.
struct DCTroops : DataConfig<u8, DCTroops> {
    u8 level = 0;
    std::string needNumerical;
    std::string materials;  // the cost of reaching this level
    u8 memberCount = 0;
    u8 applyCount = 0;
    std::string needMoney;  // the cost of founding a guild
    std::string createIncome;
    u16 skillMax = 0;  // the highest guild-skill level

    OMBRIX_FIELDS(level, needNumerical, materials, memberCount, applyCount, needMoney, createIncome, skillMax)

    Key GetKey() const { return level; }
};

/// The definition of a task.
struct DCTask : DataConfig<u16, DCTask> {
    u16 id = 0;
    TaskType type{};
    TaskSubType subtype{};
    std::string name;
    u8 tabIdx = 0;  // main tasks: the guide step that follows; achievements: the group
    u16 chapterId = 0;
    std::string chapterName;
    bool ordinal = false;  // handed out by the server one at a time, and dropped once rewarded
    bool together = false;
    bool autoReward = false;
    bool hide = false;
    u16 nextId = 0;
    u16 mutexId = 0;
    std::string targets;
    u32 activity = 0;
    std::string rewards;
    std::string referPanel;  // where "go" leads
    std::string talkContent;
    std::string desc;  // may hold placeholders for the progress

    OMBRIX_FIELDS(id, type, subtype, name, tabIdx, chapterId, chapterName, ordinal, together, autoReward, hide, nextId,
                  mutexId, targets, activity, rewards, referPanel, talkContent, desc)

    Key GetKey() const { return id; }
};

}  // namespace ombrix
