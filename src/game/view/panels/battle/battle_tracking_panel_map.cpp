// Outside battles: reviving, gathering, and what a tap on the map does.
#include "engine/camera/camera_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/battle/battle_tracking_panel.h"
#include "game/view/ui/panel_kit.h"
#include "host/physics/physics.h"
#include "host/render/camera.h"
#include "host/ui/ui_system.h"

namespace ombrix {
namespace {

constexpr TextId kTargetIsDead{887};
constexpr std::string_view kClickEffect = "30479";
constexpr u32 kGatherTick = 100;
constexpr i64 kGatherBarTime = 5000;  // the bar fills over the last so many milliseconds
constexpr u32 kRoamDelay = 1000;

// Only x and y of the point are kept; the effect is always placed at depth 0.
void AddClickEffect(Vec3 point) {
    const Ref<Node> effect = GameResManager::Inst().LoadUIEffect(kClickEffect);
    if (effect) effect->SetPosition({point.x, point.y, 0});
}

// Neither the scene data nor the main player is checked here, so callers must have made sure of
// both. OnFindPath and OnChallenge do so before they get this far.
void WalkTo(const BattleUnit& target, BattleUnit::MoveCallback then) {
    const SceneData& map = *SceneManager::Inst().GetCurSceneData();
    MainPlayer()->Move(map.WorldPosToGridPos(Vec2(target.position())), std::move(then));
}

// The id is copied into the callback because the unit may be gone by the time the walk ends. The
// attack is asked for even if the walk was cut short.
void WalkToAttack(const BattleUnit& target) {
    WalkTo(target, [id = target.battleUnitID()](bool) { BattleManager::Inst().BattleAttack(id); });
}

/// A city's monster row has the city's number as its level.
void WalkToCity(const MonsterUnit& city, bool mustArrive) {
    WalkTo(city, [number = city.monsterCfg()->level, mustArrive](bool arrived) {
        if (mustArrive && !arrived) return;
        MainPlayer()->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::QueryCityInfo, number);
    });
}

void Approach(const MonsterUnit& monster) {
    switch (monster.monsterCfg()->type) {
        case MonsterType::None:
        case MonsterType::Elite:
        case MonsterType::Boss:
        case MonsterType::Gather: WalkToAttack(monster); break;
        case MonsterType::City: WalkToCity(monster, /*mustArrive=*/false); break;
        case MonsterType::TroopsBattle:
            // No walk here: the request carries just the low 16 bits of the index, so 0x00020005
            // is sent as 5.
            MainPlayer()->UpdateNumerical(NumericalType::TroopsBattleMonsterTime, monster.index() & 0xffffu);
            break;
        default: break;
    }
}

// An id of 0 means no guild, so two players without one do not count as mates. The main player
// must exist.
bool IsGuildMate(const BattleUnit& player) {
    return player.troopsID() != 0 && player.troopsID() == MainPlayer()->troopsID();
}

// Under PassLevel only a Fomalhaut monster can be picked, and in a copymap nothing can. Elsewhere
// every unit that is not a player passes; players pass unless they are the main player or a guild
// mate, and CloudNine lets mates through too.
bool CanPick(const BattleUnit& target) {
    const DCSceneRule* rule = SceneManager::Inst().GetCurSceneRule();
    if (!rule) return false;
    if (rule->type == SceneRuleType::PassLevel) return target.monsterType() == MonsterType::Fomalhaut;
    if (rule->copymap) return false;
    if (target.type() != BattleUnitType::Player) return true;
    return !target.isMainPlayer() && (rule->type == SceneRuleType::CloudNine || !IsGuildMate(target));
}

}  // namespace

void BattleTrackingPanel::EnterScene() {
    UpdateRebirthTime();
    OnCancelChallenge();
}

void BattleTrackingPanel::UpdateRebirthTime() {
    const bool isWaiting = OmbrixTime::timestamp() < BattleManager::Inst().GetRebirthTime();
    const ui::View group = panel()["RebirthGroup"].Show("", isWaiting);
    // The event can come again while a countdown runs, and without this each one would leave
    // another timer ticking.
    CancelTimer(_rebirthTimerObj);
    if (!isWaiting) return;

    const auto price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::RebirthNeedPrice));
    if (const ConfigCapital* cost = price.GetCapital()) ShowCost(group["MoneyIcon"], group["MoneyLabel"], *cost);
    UpdateRebirthTimeLabel();
    _rebirthTimerObj = Every(1000, &BattleTrackingPanel::UpdateRebirthTimeLabel);
}

void BattleTrackingPanel::UpdateRebirthTimeLabel() {
    // The subtraction is done in signed 64 bits so that a time already past turns negative. With a
    // rebirth time of 100, the label shows 10 at 90 and 0 at 100, and the group is hidden at 101.
    const i64 secondsLeft = i64{BattleManager::Inst().GetRebirthTime()} - OmbrixTime::timestamp();
    if (secondsLeft >= 0) {
        panel().Text("RebirthGroup/RebirthTime", secondsLeft);
    } else {
        CancelTimer(_rebirthTimerObj);
        panel().Hide("RebirthGroup");
    }
}

void BattleTrackingPanel::OnRebirth() {
    BattleManager::Inst().RequestRebirth();
}

void BattleTrackingPanel::StartGather(u32 endTime) {
    CancelTimer(_gatherTimerObj);
    // The timer is stored before the first update, because that update cancels it at once if the
    // end time has already passed.
    _gatherTimerObj = Every(kGatherTick, &BattleTrackingPanel::UpdateGatherSlider, endTime);
    UpdateGatherSlider(endTime);
}

void BattleTrackingPanel::UpdateGatherSlider(u32 endTime) {
    // endTime is in seconds. It is widened before the multiplication, as a 32-bit product would
    // overflow for present-day timestamps.
    const i64 timeLeft = i64{endTime} * 1000 - static_cast<i64>(OmbrixTime::millitimestamp());
    const bool isGathering = timeLeft > 0;
    panel()
        .Show("GatherGroup", isGathering)
        .Progress("GatherGroup/Slider", isGathering ? Ratio(kGatherBarTime - timeLeft, kGatherBarTime) : 0);
    if (!isGathering) CancelTimer(_gatherTimerObj);
}

// The checks up front cover what the walking helpers use without looking: a living main player and
// loaded scene data.
void BattleTrackingPanel::OnFindPath() {
    const Ref<PlayerUnit> player = MainPlayer();
    const CameraPtr current = CameraManager::Inst().GetCamera();
    if (BattleManager::Inst().IsInBattle() || !player || player->dead()) return;
    if (!current || !SceneManager::Inst().GetCurSceneData()) return;

    const Ref<gfx::Camera> camera = current->camera();
    const Ray ray = camera->ScreenPointToRay(ui::LastPointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, Physics::kUnbounded, camera->cullingMask);
    // With nothing hit, the ray's origin is taken as the tapped point; its depth plays no part in
    // finding the cell.
    if (!hit) return OnTapGround(ray.origin);
    // A hit on something that carries no battle unit is ignored and does not count as a tap on the
    // ground.
    if (const auto model = hit->node->Get<BattleUnitComponent>()) OnTapUnit(model->GetBattleUnit());
}

void BattleTrackingPanel::OnTapGround(Vec3 point) {
    // Shown before the barrier check, so a tap on a blocked cell still gets a visible answer.
    AddClickEffect(point);
    const SceneData& map = *SceneManager::Inst().GetCurSceneData();
    const Vec2i cell = map.WorldPosToGridPos(Vec2(point));
    if (map.IsBarrierGrid(cell, false)) return;

    // A roam left waiting from the previous walk would otherwise pull the hero off this new one.
    CancelTimer(_autoFindPathTimer);
    MainPlayer()->Move(cell, [self = Ref(this)](bool arrived) {
        if (arrived && self) self->FindPathCallback();
    });
}

// A while after a walk that the player chose, the hero roams on by itself.
void BattleTrackingPanel::FindPathCallback() {
    // A timer that is already waiting is kept, so arrivals close together do not start several
    // roams.
    if (BattleManager::Inst().IsInBattle() || _autoFindPathTimer) return;
    _autoFindPathTimer = After(kRoamDelay, [] {
        if (const Ref<PlayerUnit> player = MainPlayer()) player->RandMove();
    });
}

// Cities and gathering spots are acted on at once, so an earlier selection is dropped. Other units
// get the challenge buttons and wait for OnChallenge; players count as type None and go that way
// too.
void BattleTrackingPanel::OnTapUnit(const Ref<BattleUnit>& target) {
    if (!target || !CanPick(*target)) return;
    const u32 id = target->battleUnitID();
    const Ref<MonsterUnit> monster = target.As<MonsterUnit>();
    const MonsterType type = monster ? monster->monsterType() : MonsterType::None;

    if (type == MonsterType::City) {
        OnCancelChallenge();
        // Here the city is queried only if the hero gets there, whereas the challenge button's
        // route through Approach asks even after a broken-off walk.
        WalkToCity(*monster, /*mustArrive=*/true);
    } else if (type == MonsterType::Gather) {
        OnCancelChallenge();
        WalkToAttack(*monster);
    } else {
        if (type == MonsterType::Fomalhaut) OpenPanel(PanelEnum::MasterTaskMsgPanel, {id});
        ShowChallengeGroup(id);
    }
}

void BattleTrackingPanel::ShowChallengeGroup(u32 battleUnitID) {
    _selectBattleUnitID = battleUnitID;
    const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(battleUnitID);
    // Placed right away, so the buttons do not appear at the previous unit's spot until the next
    // OnUpdate.
    if (unit) _challengeGroup.Show("")->SetPosition(UIManager::Inst().GetUIPos(unit->position()));
}

// The challenge buttons follow their unit.
void BattleTrackingPanel::OnUpdate() {
    if (_selectBattleUnitID == 0) return;
    const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(_selectBattleUnitID);
    // While the unit is dead or not drawn the buttons keep their last position; RemoveBattleUnit
    // is what takes them away.
    if (!unit || unit->dead() || !unit->isRenderExist()) return;
    _challengeGroup->SetPosition(UIManager::Inst().GetUIPos(unit->position()));
}

// The selection is not cleared here, so the buttons stay until it is cancelled, the unit is
// removed, or a battle or scene is entered.
void BattleTrackingPanel::OnChallenge() {
    const u32 id = _selectBattleUnitID;
    const Ref<BattleUnit> target = id != 0 ? BattleUnitManager::Inst().GetBattleUnit(id) : nullptr;
    if (!target || target->isMainPlayer() || !MainPlayer()) return;
    if (target->dead()) return AddBroadcast(TextOf(kTargetIsDead));
    // WalkTo reads the scene data without a check of its own.
    if (!SceneManager::Inst().GetCurSceneData()) return;

    if (const Ref<MonsterUnit> monster = target.As<MonsterUnit>(); monster && monster->monsterCfg()) {
        Approach(*monster);
    } else if (target->type() == BattleUnitType::Player && !IsGuildMate(*target)) {
        WalkToAttack(*target);
    }
    // Asked now as well as on arrival: the server decides whether the target is near enough.
    BattleManager::Inst().BattleAttack(id);
}

void BattleTrackingPanel::OnCancelChallenge() {
    _selectBattleUnitID = 0;
    _challengeGroup.Hide("");
}

void BattleTrackingPanel::RemoveBattleUnit(u32 battleUnitID) {
    if (battleUnitID == _selectBattleUnitID) OnCancelChallenge();
}

}  // namespace ombrix
