#pragma once

#include <tuple>

#include "game/data/data_config_factory.h"
#include "game/data/derived_rows.h"

// Each builder parses the cells of a base row into a fresh derived row and throws on a malformed one. The exception
// is a value-language cell of a birth, item, monster or numerical row: it is logged and left empty, and the builder
// goes on and answers false.
namespace ombrix {

bool LoadDCBirthEx(const DCBirth& cfg, DCBirthEx& ex);
bool LoadDCBuffEx(const DCBuff& cfg, DCBuffEx& ex);
bool LoadDCDynamicEx(const DCDynamic& cfg, DCDynamicEx& ex);
bool LoadDCExchangeEx(const DCExchange& cfg, DCExchangeEx& ex);
bool LoadDCGuideEx(const DCGuide& cfg, DCGuideEx& ex);
bool LoadDCItemEx(const DCItem& cfg, DCItemEx& ex);
bool LoadDCLevelUpEx(const DCLevelUp& cfg, DCLevelUpEx& ex);
bool LoadDCMallEx(const DCMall& cfg, DCMallEx& ex);
bool LoadDCMallGoodsEx(const DCMallGoods& cfg, DCMallGoodsEx& ex);
bool LoadDCMonsterEx(const DCMonster& cfg, DCMonsterEx& ex);
bool LoadDCNumericalEx(const DCNumerical& cfg, DCNumericalEx& ex);
bool LoadDCOpenFuncEx(const DCOpenFunc& cfg, DCOpenFuncEx& ex);
bool LoadDCSceneRuleEx(const DCSceneRule& cfg, DCSceneRuleEx& ex);
bool LoadDCSkillEx(const DCSkill& cfg, DCSkillEx& ex);
bool LoadDCSkillUpgradeEx(const DCSkillUpgrade& cfg, DCSkillUpgradeEx& ex);
bool LoadDCTaskEx(const DCTask& cfg, DCTaskEx& ex);
bool LoadDCTroopsEx(const DCTroops& cfg, DCTroopsEx& ex);
bool LoadDCUiConfigEx(const DCUiConfig& cfg, DCUiConfigEx& ex);
bool LoadDCVipEx(const DCVip& cfg, DCVipEx& ex);

/// For the packer, which tries every row before it ships.
inline constexpr std::tuple kDerivedRowBuilders{
    &LoadDCBirthEx,     &LoadDCBuffEx,     &LoadDCDynamicEx,   &LoadDCExchangeEx,  &LoadDCGuideEx,
    &LoadDCItemEx,      &LoadDCLevelUpEx,  &LoadDCMallEx,      &LoadDCMallGoodsEx, &LoadDCMonsterEx,
    &LoadDCNumericalEx, &LoadDCOpenFuncEx, &LoadDCSceneRuleEx, &LoadDCSkillEx,     &LoadDCSkillUpgradeEx,
    &LoadDCTaskEx,      &LoadDCTroopsEx,   &LoadDCUiConfigEx,  &LoadDCVipEx,
};

}  // namespace ombrix
