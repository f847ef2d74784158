#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/battle_unit.h"

namespace ombrix {

class SkillData;
struct DCMonster;
struct DCMonsterEx;

/// A unit that takes its name, level, attributes and skills from a row of the monster table.
class MonsterUnit : public BattleUnit {
public:
    void OnInit() override;
    /// Empty without a row.
    std::string GetActionPath() override;
    void Destory() { OnDestroy(); }

    /// Null when the table has no row for `templateID`.
    const DCMonster* monsterCfg() const { return _monsterCfg; }
    const std::vector<std::shared_ptr<SkillData>>& GetSkillList() const { return _skills; }
    /// The scene's lines, or else the monster's own.
    const std::vector<std::string>& speakContent() const { return _speakContent; }
    /// The number in its scene record; the slot of a monster that the client made.
    u32 index() const { return _index; }
    void SetIndex(u32 index) { _index = index; }

private:
    void BindRows();
    void InitMonster();
    void InitSpeech();

    const DCMonster* _monsterCfg = nullptr;
    const DCMonsterEx* _monsterCfgEx = nullptr;
    std::vector<std::shared_ptr<SkillData>> _skills;
    std::vector<std::string> _speakContent;
    u32 _index = 0;
};

}  // namespace ombrix
