#pragma once

#include "host/base/types.h"

namespace ombrix {

struct DCSkill;
struct DCSkillEx;
struct DCSkillUpgrade;
struct DCSkillUpgradeEx;

/// A unit's skill with its level and its table rows. A row that the tables lack is null.
class SkillData {
public:
    /// At level 0, without upgrade rows.
    explicit SkillData(u32 skillid);

    void UpdateLevel(u32 level);

    u32 id() const { return _id; }
    u32 level() const { return _level; }
    const DCSkill* skillCfg() const { return _skillCfg; }
    const DCSkillEx* skillCfgEx() const { return _skillCfgEx; }
    const DCSkillUpgrade* upgradeCfg() const { return _upgradeCfg; }
    const DCSkillUpgradeEx* upgradeCfgEx() const { return _upgradeCfgEx; }
    /// Null at the top level.
    const DCSkillUpgrade* nextUpgradeCfg() const { return _nextUpgradeCfg; }
    const DCSkillUpgradeEx* nextUpgradeCfgEx() const { return _nextUpgradeCfgEx; }

private:
    u32 _id;
    u32 _level = 0;
    const DCSkill* _skillCfg;
    const DCSkillEx* _skillCfgEx;
    const DCSkillUpgrade* _upgradeCfg = nullptr;
    const DCSkillUpgradeEx* _upgradeCfgEx = nullptr;
    const DCSkillUpgrade* _nextUpgradeCfg = nullptr;
    const DCSkillUpgradeEx* _nextUpgradeCfgEx = nullptr;
};

}  // namespace ombrix
