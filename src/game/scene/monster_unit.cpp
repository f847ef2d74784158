/*
 * Fills a battle unit from two table rows found by its templateID. Both OnInit and GetActionPath
 * can trigger the binding, so the steps behind it must bear being run twice.
 */
#include "game/scene/monster_unit.h"

#include "engine/datacfg/string_data_parser.h"
#include "game/battle/model_paths.h"
#include "game/battle/skill_data.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {

// The base is set up first, because binding writes the name, level and attributes into it.
void MonsterUnit::OnInit() {
    BattleUnit::OnInit();
    BindRows();
}

std::string MonsterUnit::GetActionPath() {
    // Covers a path request that arrives before OnInit has bound the rows.
    if (!_monsterCfg) BindRows();
    return _monsterCfg ? Format(kAttackerClips, _monsterCfg->shape) : std::string();
}

void MonsterUnit::BindRows() {
    _monsterCfg = DataConfigFactory::GetMonster(templateID());
    _monsterCfgEx = DataConfigExtraFactory::GetMonsterEx(templateID());
    // With only the main row, the clips still resolve but name, attributes and skills stay unset.
    if (_monsterCfg && _monsterCfgEx) InitMonster();
}

void MonsterUnit::InitMonster() {
    SetName(_monsterCfg->name);
    SetLevel(_monsterCfg->level);

    UpdateAttr(GameHelper::ToAttrMap(_monsterCfgEx->attributes));

    // Keeps a second binding from doubling the skills.
    _skills.clear();
    for (const u32 skillID : _monsterCfgEx->skillList) _skills.push_back(std::make_shared<SkillData>(skillID));
    InitSpeech();
}

void MonsterUnit::InitSpeech() {
    const DCSceneRule* rule = SceneManager::Inst().GetCurSceneRule();
    // A scene's lines replace the monster's own entirely; the two are not mixed.
    const std::string& lines = rule && !rule->speakContent.empty() ? rule->speakContent : _monsterCfg->speakContent;
    if (!lines.empty()) _speakContent = StringDataParser::Cut(lines, ';');
}

}  // namespace ombrix
