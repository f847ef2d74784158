#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/datacfg/ombrix_data_func.h"
#include "game/types/affect_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/panel_data.h"
#include "game/types/player_enums.h"
#include "game/types/task_value.h"
#include "host/base/ordered_map.h"

// The parsed forms of the list cells of table rows. An OmbrixDataFunc here is a list of capitals, unless its name
// speaks of attributes.
namespace ombrix {

// The engine keeps the game's enumerations in config values as plain bytes.
inline MoneyType MoneyTypeOf(const ConfigCapital& capital) {
    return static_cast<MoneyType>(capital.subType);
}

inline NumericalType NumericalTypeOf(const ConfigCapital& capital) {
    return static_cast<NumericalType>(capital.subType);
}

inline AttributeType AttributeTypeOf(const ConfigAttribute& attribute) {
    return static_cast<AttributeType>(attribute.type);
}

struct GuideTrigger {
    GuideTriggerType type = GuideTriggerType::None;
    u32 subType = 0;
    u32 value = 0;
};

struct SpeakInterval {
    i32 min = 0;
    i32 max = 0;
};

struct DCBirthEx {
    OmbrixDataFunc capitals;
};

struct DCBuffEx {
    std::vector<BuffAffectData> affects;
};

struct DCDynamicEx {
    OmbrixDataFunc firstCapitals;
    OmbrixDataFunc secondCapitals;
};

struct DCExchangeEx {
    OmbrixDataFunc materials;
    OmbrixDataFunc needNumerical;
    OmbrixDataFunc incomes;
};

struct DCGuideEx {
    std::vector<GuideTrigger> triggerList;
};

struct DCItemEx {
    OmbrixDataFunc saleCapitals;
    OmbrixDataFunc decomposeCapitals;
    OmbrixDataFunc smeltCapitals;
    OmbrixDataFunc useAffects;
    OmbrixDataFunc attributes;
    OmbrixDataFunc needNumerical;
    OmbrixDataFunc needCapitals;
    std::vector<OutputData> outputs;
};

struct DCLevelUpEx {
    OmbrixDataFunc attributes;
};

struct DCMallEx {
    OmbrixDataFunc refreshMaterials;
};

struct DCMallGoodsEx {
    OmbrixDataFunc originalPrice;
    OmbrixDataFunc discountPrice;  // from `price`
    OmbrixDataFunc income;
    OmbrixDataFunc extraIncome;
    OmbrixDataFunc needNumerical;
};

struct DCMonsterEx {
    OmbrixDataFunc attributes;
    OmbrixDataFunc drops;
    OmbrixDataFunc showDrops;
    OmbrixDataFunc materials;
    SpeakInterval speakInterval;
    std::vector<u32> skillList;
};

struct DCNumericalEx {
    OmbrixDataFunc attributes;
    OmbrixDataFunc materials;
    OmbrixDataFunc needNumerical;
    OmbrixDataFunc needValues;
    OmbrixDataFunc incomes;
    std::vector<SkillAffectData> affects;
    OmbrixDataFunc tempAttributes;
};

struct DCOpenFuncEx {
    OmbrixDataFunc materials;
    OmbrixDataFunc needNumerical;
};

struct DCSceneRuleEx {
    DCSceneRuleEx();

    OmbrixDataFunc needNumerical;
    OmbrixDataFunc needMaterials;  // from `enterMaterials`
    OmbrixDataFunc rapidMaterials;
    OmbrixDataFunc showDrops;
    std::vector<MonsterData> monsters;
    OmbrixDataFunc firstPassIncomes;  // from `passIncomes`
    OmbrixDataFunc rapidIncomes;
    OmbrixDataFunc hourIncomes;
    OmbrixDataFunc monsterAttrs;
    std::shared_ptr<TimerGroup> limitTime;  // never null; without rules for a scene that is always open
};

struct DCSkillEx {
    OmbrixDataFunc numericalType;
    OmbrixDataFunc needNumerical;
    OmbrixDataFunc attributes;
    std::vector<SkillAffectData> affects;
    std::vector<std::string> startEffects;
    std::vector<std::string> flyEffects;
    std::vector<std::string> endEffects;
};

struct DCSkillUpgradeEx {
    OmbrixDataFunc needNumerical;
    OmbrixDataFunc needMaterials;
    std::vector<SkillAffectData> affects;
};

struct DCTaskEx {
    OmbrixDataFunc rewards;
    TaskTargets targets;
    std::vector<PanelData> referPanels;
};

struct DCTroopsEx {
    OmbrixDataFunc materials;
    OmbrixDataFunc needNumerical;
    OmbrixDataFunc needMoney;
    OmbrixDataFunc createIncome;
};

struct DCUiConfigEx {
    std::vector<std::string> nameList;
    std::vector<std::string> resList;
    std::vector<PanelData> skipList;  // from `configs`
    std::vector<std::string> descList;
};

struct DCVipEx {
    OrderedMap<PrivilegeType, u32> privileges;
};

/// The parsed configuration of a server-defined activity, which the activity manager fills and keeps.
struct DynTaskDataEx {
    DynTaskDataEx();

    OmbrixDataFunc needNumerial;
    OmbrixDataFunc needCapitals;
    TaskTargets targets;
    std::vector<std::string> products;
    OmbrixDataFunc rewards;
    OmbrixDataFunc extraRewards;
    // When it runs, and when its rewards can be taken. None is ever null.
    std::shared_ptr<ServerTimerGroup> limitServerTime;
    std::shared_ptr<TimerGroup> limitTime;
    std::shared_ptr<ServerTimerGroup> rewardServerTime;
    std::shared_ptr<TimerGroup> rewardTime;
};

}  // namespace ombrix
