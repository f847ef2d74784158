/*
 * Controls how a unit appears: its effects, transparency, clipping and ghost, and the bar that
 * carries its health, name and title. Model changes are passed to _component and bar changes to
 * _hpComponent, and either may be missing, in which case the call has no visible effect.
 * CreateHPBar must succeed before the bar updates can show anything.
 */
#include "engine/core/engine_object_extension.h"
#include "engine/render/ombrix_2d_ghost.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit.h"
#include "game/battle/battle_unit_component.h"
#include "game/data/game_res_manager.h"
#include "game/view/ui/hp_component.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr float kShadedAlpha = 0.5f;

/// A new bar among those of the battle-tracking panel; empty while that is not open.
Ref<HpComponent> LoadHPBar() {
    const Ref<Node> panel = UIManager::Inst().GetPanelObject(PanelEnum::BattleTrackingPanel);
    const Ref<Node> group = EngineObjectExtension::Find(panel, "Panel/HpBarGroup");
    if (!group) return {};

    const Ref<Node> bar =
        GameResManager::Inst().LoadUIComponent("HpComponent", UIPrefabType::Component, PanelEnum::None);
    if (!bar) return {};
    // Parented first, because the scale of 1 is meant relative to the group.
    bar->SetParent(group);
    bar->SetLocalScale(1);
    return bar->Get<HpComponent>();
}

}  // namespace

void BattleUnit::AddDrakSpot() {
    // Safe to repeat after an id changes: the component ignores an id it already shows, and 0
    // removes the effect.
    if (!_component) return;
    _component->EquipAperture(_apertureID);
    _component->EquipBallEffect(_ballID);
}

void BattleUnit::UpdateBarrierState(bool value) {
    if (value == _isInBarrier) return;
    _isInBarrier = value;
    if (_component) _component->SetAlpha(value ? kShadedAlpha : 1);
}

void BattleUnit::SetClipRect(float x, float y, float width, float height) {
    if (_component) _component->SetClipRect(x, y, width, height);
}

void BattleUnit::SetGhostValue(bool value) {
    if (const auto ghost = GetComponent<Ombrix2DGhost>()) ghost->open = value;
}

void BattleUnit::UpdateShapeShow(bool isShow) {
    // The bar hangs in the panel's group and not under the unit, so hiding the unit alone would
    // leave it on screen.
    EngineObjectExtension::Show(transform(), isShow);
    EngineObjectExtension::Show(_hpComponent, isShow);
}

bool BattleUnit::NeedsHPBar() const {
    // In battle every unit gets a bar. Outside it only players and the two monster kinds below do.
    if (_type == BattleUnitType::Player || BattleManager::Inst().IsInBattle()) return true;
    const MonsterType kind = monsterType();
    return kind == MonsterType::XianLv || kind == MonsterType::XuanNv;
}

void BattleUnit::CreateHPBar() {
    if (!NeedsHPBar()) return;
    // A second call reuses the bar and only initialises it again. If the panel is closed no bar is
    // made, and this must be called again later.
    if (!_hpComponent) _hpComponent = LoadHPBar();
    if (!_hpComponent) return;
    _hpComponent->Init(this);
    // A unit that mounted before it had a bar keeps its name clear of the mount all the same.
    if (_component && _component->mountID() != 0) UpdateNamePos(true);
}

void BattleUnit::RemoveHPBar() {
    // The member is emptied first, so the update methods below already do nothing while the bar is
    // taken down.
    const Ref<Node> bar = std::exchange(_hpComponent, {}).node();
    if (!bar) return;
    bar->SetParent({});
    GameResManager::Inst().DestroyObject(bar);
}

void BattleUnit::UpdateName(std::string_view name) {
    if (_hpComponent) _hpComponent->UpdateName(name);
}

void BattleUnit::UpdateTitle() {
    if (_hpComponent) _hpComponent->UpdateTitle();
}

void BattleUnit::UpdateTitleHide() {
    if (_hpComponent) _hpComponent->UpdateHideTitle();
}

void BattleUnit::UpdateHpShow(bool isShow) {
    if (_hpComponent) _hpComponent->UpdateShow(isShow);
}

void BattleUnit::UpdateNamePos(bool isRide) {
    // Ignored without a bar, which is why CreateHPBar repeats it for a unit that is already
    // riding.
    if (_hpComponent) _hpComponent->UpdateNamePos(isRide);
}

}  // namespace ombrix
