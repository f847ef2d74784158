#pragma once

#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"

// Red-dot checks of the dungeons and the expedition.
namespace ombrix::prompt {

/// Whether there is a floor above those that `passCount` has counted.
bool CangBaoTa(MiscType passCount, SceneRuleType ruleType);
/// Whether a first-clear reward of the star lodges can be claimed.
bool XingXiuHuanJingFirstPass();
/// How many owned companions have not joined the expedition. `kind` is the level numerical of their family.
i32 YuanZhengGetCanEmptyCount(NumericalType kind);
/// The monster kind of a companion family, named by its level numerical; `Max` for any other value.
MonsterType GetAssistMonsterType(NumericalType kind);

}  // namespace ombrix::prompt
