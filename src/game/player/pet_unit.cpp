/*
 * Ties a pet to its monster rows and then to an owner. `OnInit` loads the rows, and `SetOwner`
 * does nothing without them, so it has to come later.
 */
#include "game/player/pet_unit.h"

#include "game/battle/model_paths.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/player/player_unit.h"

namespace ombrix {
namespace {

constexpr TextId kOwnerAndPet{154};

}  // namespace

void PetUnit::OnInit() {
    // First, because the model asks for the folder of its clips as soon as it is set up.
    _monsterCfg = DataConfigFactory::GetMonster(templateID());
    _monsterCfgEx = DataConfigExtraFactory::GetMonsterEx(templateID());
    BattleUnit::OnInit();
}

std::string PetUnit::GetActionPath() {
    return _monsterCfg ? Format(kAttackerClips, _monsterCfg->shape) : BattleUnit::GetActionPath();
}

void PetUnit::SetOwner(Ref<BattleUnit> owner, FollType follType) {
    if (!owner || !_monsterCfg || !_monsterCfgEx) return;

    SetCurHP(1);
    SetMaxHP(1);
    _owner = owner;
    SetMoveSpeed(owner->moveSpeed());
    if (const Ref<PlayerUnit> player = owner.As<PlayerUnit>()) UpdateName(*player);
    // The kind is recorded only if the owner accepts the follower. Otherwise a new pet keeps
    // `Max`, although `_owner` is set by then.
    if (owner->AddFollower(this, follType)) _follType = follType;
}

void PetUnit::UpdateName(const PlayerUnit& owner) {
    if (!_monsterCfg) return;
    // Only monsters of the `Pet` type can carry a name given by the player; without one, the
    // table's name is used.
    const std::string given = _monsterCfg->type == MonsterType::Pet ? owner.GetPetName(_monsterCfg->id) : "";
    SetName(TextOf(kOwnerAndPet, owner.name(), given.empty() ? _monsterCfg->name : given));
}

}  // namespace ombrix
