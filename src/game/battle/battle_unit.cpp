/*
 * Sets a unit up, changes its attributes and HP, and plays out its death. Both ways of
 * initialising end in attaching a component to the model, and actions and turns go through it;
 * without a model an action is only remembered. A unit is dead when its HP is 0, so HP has to be
 * set before the death is played. Removal from the scene goes through the battle manager.
 */
#include "game/battle/battle_unit.h"

#include "engine/core/engine_object_extension.h"
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/buff_container.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/hp_component.h"

namespace ombrix {

BattleUnit::BattleUnit() : _buffContainer(std::make_unique<BuffContainer>(*this)) {}

BattleUnit::~BattleUnit() = default;

void BattleUnit::Init(BattleUnitType type, u32 battleUnitID, u32 id, u32 templateID) {
    _type = type;
    _battleUnitID = battleUnitID;
    _id = id;
    _templateID = templateID;
    OnInit();
}

void BattleUnit::Init(BattleUnitType type, u8 battleID, u32 templateID) {
    _type = type;
    _battleID = battleID;
    _templateID = templateID;
    OnInit();
}

void BattleUnit::OnInit() {
    if (!render() || !transform()) return;
    // An existing component is reused, so initialising a unit again does not stack a second one on
    // its model.
    _component = transform()->GetOrAdd<BattleUnitComponent>();
    _component->Init(this, false);
}

void BattleUnit::InitRenderData() {
    CreateHPBar();
    AddDrakSpot();
}

void BattleUnit::OnDestroy() {
    DestroyAI();
    RemoveAttackTimer();
    RemoveHPBar();
    // The model goes last, after the AI, the timer and the bar that work with it.
    EngineObjectExtension::DestroyRes(transform());
}

void BattleUnit::Remove() {
    const SceneRuleType rule = SceneManager::Inst().GetCurSceneType();
    // In these two scene types the unit leaves without the event. Passing false below asks for
    // plain removal, not for a death.
    if (rule != SceneRuleType::Normal && rule != SceneRuleType::PassLevel) {
        Dispatch<EventTypes::RemoveMonster>(_templateID);
    }
    BattleManager::Inst().RemoveBattleUnit(_battleUnitID, false);
}

MonsterType BattleUnit::monsterType() const {
    if (_type != BattleUnitType::Monster && _type != BattleUnitType::Pet) return MonsterType::None;
    const DCMonster* row = DataConfigFactory::GetMonster(_templateID);
    return row ? row->type : MonsterType::None;
}

// Replacing wins over adding when both flags are set. Taking 50 from 30 leaves 0, as the unsigned
// value would otherwise wrap.
void BattleUnit::UpdateAttr(AttributeType type, u32 count, bool isReplace, bool isAdd) {
    u32& value = _attrs[type];
    if (isReplace) {
        value = count;
    } else if (isAdd) {
        value += count;
    } else {
        value -= std::min(value, count);
    }
}

void BattleUnit::UpdateAttr(const AttrMap& attrs) {
    if (attrs.empty()) return;
    for (const auto& [type, value] : attrs) _attrs[type] = value;
    // HP is read after the merge, so a set without an HP entry still refills the unit, from the
    // value it had before.
    SetMaxHP(GetAttr(AttributeType::HP));
    SetCurHP(maxHP());
}

void BattleUnit::UpdateHP() {
    if (_hpComponent) _hpComponent->UpdateHp();
    Dispatch<EventTypes::UpdateHP>(_battleUnitID);
}

void BattleUnit::Dead() {
    if (!dead() || !isRenderExist()) return;
    if (renderObjectID() == 0) {
        BattleManager::Inst().RemoveBattleUnit(_battleUnitID, false);
        return;
    }

    if (_tween) _tween->SetEnabled(false);
    if (_type == BattleUnitType::Monster) {
        Dispatch<EventTypes::RemoveMonster>(_templateID);
        DeadShow();
    } else {
        PlayAction(ActionType::Dead);
    }

    if (_isMainPlayer) {
        ClearPath();
    } else if (const Ref<BattleUnit> player = MainPlayer()) {
        // A dead unit must not stay the main player's target, but a target that is some other unit
        // is kept.
        const Ref<BattleUnit> target = player->attackTarget();
        if (target && target->battleUnitID() == _battleUnitID) player->SetAttackTarget({});
    }
}

void BattleUnit::DeadShow() {
    if (!SceneManager::Inst().GetCurSceneData()) return;
    // Stopping comes first, so that the death is the last action set.
    StopMove();
    PlayAction(ActionType::Dead);
    UpdateHpShow(false);
}

void BattleUnit::Revive() {
    StopMove();
}

void BattleUnit::ClearBuff() {
    _buffContainer->ClearBuffAffect();
}

void BattleUnit::PlayAction(ActionType type, u32, const ActionCallback&) {
    _curType = type;
    OnPlayAction(type);
}

void BattleUnit::OnPlayAction(ActionType type) {
    if (_component) _component->PlayAction(type);
}

void BattleUnit::Stand() {
    if (isRenderExist() && !dead()) PlayAction(ActionType::Stand);
}

std::string BattleUnit::GetActionPath() {
    return "Attackers/AnimClips";
}

std::string BattleUnit::GetActionName(ActionType type) const {
    return std::string(EnumName(type));
}

void BattleUnit::Turn(Vec3 target) {
    if (_component) _component->Turn(target);
}

void BattleUnit::StopTurn() {
    if (_component) _component->StopTurn();
}

void BattleUnit::SetDirType(DirectionType dirType) {
    // The comparison needs the old direction, so it precedes the assignment. Setting the same
    // direction again clears the flag.
    _isChangeDir = dirType != _dirType;
    _dirType = dirType;
}

// Half a turn is 4 steps of 8: facing 1 gives 5 and facing 6 gives 2, so the result stays within 0
// to 7.
DirectionType BattleUnit::BackDir() const {
    constexpr int kHalfTurn = 4;
    const int facing = ToNumber(_dirType);
    return static_cast<DirectionType>(facing >= kHalfTurn ? facing - kHalfTurn : facing + kHalfTurn);
}

Vec3 BattleUnit::GetForwordPos(float distance) const {
    return GameHelper::GetForwordPos(_dirType, position(), distance);
}

}  // namespace ombrix
