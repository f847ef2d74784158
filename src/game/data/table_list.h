/*
 * Holds a single ordered list that pairs a row type with a table name, as a function template that
 * hands each pair to a visitor. The row type travels as the type of an empty `std::type_identity`
 * value, so the visitor can recover it at compile time and no row is constructed. The calls run
 * one after another as written, and a result the visitor returns is ignored, so it cannot end the
 * walk early that way.
 */
#pragma once

#include <type_traits>

#include "game/data/data_config_factory.h"

namespace ombrix {

/// Calls `visit(std::type_identity<Row>, tableName)` for every table, in load order. The loader and the packer both
/// work from this list.
void ForEachTable(auto&& visit) {
    // Type and string are tied together by this line alone, so both must belong to the same table.
    // `visit` is instantiated for every row type and therefore has to be generic.
    visit(std::type_identity<DCBadWord>(), "t_bad_word");
    visit(std::type_identity<DCBattleGroup>(), "t_battle_group");
    visit(std::type_identity<DCBirth>(), "t_birth");
    visit(std::type_identity<DCBroadcast>(), "t_broadcast");
    visit(std::type_identity<DCBuff>(), "t_buff");
    visit(std::type_identity<DCConstant>(), "t_constant");
    visit(std::type_identity<DCDynamic>(), "t_dynamic");
    visit(std::type_identity<DCExchange>(), "t_exchange");
    visit(std::type_identity<DCFightPower>(), "t_fight_power");
    visit(std::type_identity<DCGuide>(), "t_guide");
    visit(std::type_identity<DCItem>(), "t_item");
    visit(std::type_identity<DCLanguage>(), "t_language");
    visit(std::type_identity<DCLevelUp>(), "t_level_up");
    visit(std::type_identity<DCMall>(), "t_mall");
    visit(std::type_identity<DCMallGoods>(), "t_mall_goods");
    visit(std::type_identity<DCMonster>(), "t_monster");
    visit(std::type_identity<DCNumerical>(), "t_numerical");
    visit(std::type_identity<DCOpenFunc>(), "t_open_func");
    visit(std::type_identity<DCQuestionBank>(), "t_question_bank");
    visit(std::type_identity<DCRandomName>(), "t_random_name");
    visit(std::type_identity<DCRefer>(), "t_refer");
    visit(std::type_identity<DCSceneRule>(), "t_scene_rule");
    visit(std::type_identity<DCSkill>(), "t_skill");
    visit(std::type_identity<DCSkillUpgrade>(), "t_skill_upgrade");
    visit(std::type_identity<DCTask>(), "t_task");
    visit(std::type_identity<DCTroops>(), "t_troops");
    visit(std::type_identity<DCUiConfig>(), "t_ui_config");
    visit(std::type_identity<DCVip>(), "t_vip");
}

}  // namespace ombrix
