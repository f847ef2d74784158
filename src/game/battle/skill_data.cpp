/*
 * Looks up a skill's table rows: those that hold at every level once, at construction, and those
 * that depend on the level at each UpdateLevel.
 */
#include "game/battle/skill_data.h"

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"

namespace ombrix {

SkillData::SkillData(u32 skillid)
    : _id(skillid),
      _skillCfg(DataConfigFactory::GetSkill(skillid)),
      _skillCfgEx(DataConfigExtraFactory::GetSkillEx(skillid)) {}

void SkillData::UpdateLevel(u32 level) {
    _level = level;
    _upgradeCfg = DataConfigFactory::GetSkillUpgrade(_id, level);
    _upgradeCfgEx = DataConfigExtraFactory::GetSkillUpgradeEx(_id, level);
    // At level 5 these are the rows of level 6.
    _nextUpgradeCfg = DataConfigFactory::GetSkillUpgrade(_id, level + 1);
    _nextUpgradeCfgEx = DataConfigExtraFactory::GetSkillUpgradeEx(_id, level + 1);
}

}  // namespace ombrix
