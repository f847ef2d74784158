#pragma once

#include "game/battle/battle_unit.h"

namespace ombrix {

class PlayerUnit;
struct DCMonster;
struct DCMonsterEx;

/// A companion that walks on the map: a follower of the main player, or a pet that the server has announced.
class PetUnit : public BattleUnit {
public:
    /// Null for a template that the monster table lacks.
    const DCMonster* monsterCfg() const { return _monsterCfg; }
    const DCMonsterEx* monsterCfgEx() const { return _monsterCfgEx; }
    Ref<BattleUnit> owner() const { return _owner; }
    /// `Max` while it follows nobody.
    FollType follType() const { return _follType; }

    void SetOwner(Ref<BattleUnit> owner, FollType follType);
    /// Names the pet after its owner.
    void UpdateName(const PlayerUnit& owner);
    using BattleUnit::UpdateName;

    void OnInit() override;
    std::string GetActionPath() override;
    void Destory() { OnDestroy(); }

private:
    Ref<BattleUnit> _owner;
    const DCMonster* _monsterCfg = nullptr;
    const DCMonsterEx* _monsterCfgEx = nullptr;
    FollType _follType = FollType::Max;
};

}  // namespace ombrix
