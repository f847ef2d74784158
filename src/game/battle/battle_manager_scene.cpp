// Fights on the map: the server's word on its units, reviving, and challenging stage bosses automatically.
#include "engine/datacfg/ombrix_data_func.h"
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/buff_container.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/battle_msg_sender.h"
#include "game/player/open_function_manager.h"
#include "game/player/pet_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/robot_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr u32 kAutoChallengeDelay = 1000;

Ref<BattleUnit> SceneUnit(u32 battleUnitID) {
    return BattleUnitManager::Inst().GetBattleUnit(battleUnitID);
}

// A negative change takes HP, any other restores it. A loss stops at 0, because the unsigned HP
// would otherwise wrap: at 30 HP a change of -50 subtracts only 30. A gain stops at the maximum:
// at 90 of 100 a change of 30 adds only 10.
void ChangeHP(BattleUnit& unit, i64 change) {
    // The callers pass an i32, so once widened even the lowest value has a positive counterpart
    // and the absolute value cannot overflow.
    const u64 amount = static_cast<u64>(std::abs(change));
    if (change < 0) {
        unit.SetCurHP(unit.curHP() - std::min(amount, unit.curHP()));
    } else {
        // HP above the maximum is first brought down to it; otherwise the maximum minus HP would
        // wrap to a huge allowance.
        const u64 hp = std::min(unit.curHP(), unit.maxHP());
        unit.SetCurHP(hp + std::min(amount, unit.maxHP() - hp));
    }
}

/// What the field shows while the player has no window or city before them: the HUD, the scene panels, and the
/// notices that close by themselves.
constexpr PanelEnum kFieldPanels[] = {
    PanelEnum::MainPanel,         PanelEnum::BroadcastPanel,     PanelEnum::BattlePanel,
    PanelEnum::BattleTrackingPanel, PanelEnum::ScenePanel,       PanelEnum::TroopsWarScenePanel,
    PanelEnum::CloudScenePanel,   PanelEnum::XianDaoHuiScenePanel, PanelEnum::BattleResultPanel,
    PanelEnum::CloudResultPanel,  PanelEnum::FunctionOpenPanel,  PanelEnum::FightPowerJumpPanel,
};

// A panel counts as a window unless it is listed in kFieldPanels. A new PanelEnum value that may
// stay open on the field has to be added there, or it holds up the automatic boss challenge for as
// long as it is open.
bool IsWindowInUse() {
    for (auto number = ToNumber(PanelEnum::None) + 1; number < ToNumber(PanelEnum::Max); ++number) {
        const auto type = static_cast<PanelEnum>(number);
        if (std::ranges::find(kFieldPanels, type) == std::end(kFieldPanels) && UIManager::Inst().HasPanelOpened(type))
            return true;
    }
    return false;
}

/// The stage boss is called for once its waves are beaten. The fight ends in the move to the next stage, which closes
/// every window: one that the player is using waits until they leave it.
void ChallengeStageBoss() {
    // Going back to UpdateAutoChallenge books another delayed check, so this repeats until the
    // window is closed, with the switch, the stage and the wave count tested anew each time.
    if (IsWindowInUse()) return BattleManager::Inst().UpdateAutoChallenge();
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        SceneManager::Inst().RequestSceneRule(SceneRuleType::PassBossLevel, player->passLevelID(), true);
    }
}

}  // namespace

void BattleManager::BattleAttack(u32 attackerUintID) {
    BattleMsgSender::BattleAttackMsg(attackerUintID);
}

void BattleManager::SelectBattleObject(SceneRuleType ruleType, u32 objectID) {
    BattleMsgSender::SelectBattleObject(ruleType, objectID);
}

void BattleManager::RequestArenaObject(SceneRuleType ruleType) {
    BattleMsgSender::RequestArenaObject(ruleType);
}

void BattleManager::OnSyncBattleUnitHP(u32 battleUnitID, u64 hp, u64 maxHp) {
    const Ref<BattleUnit> unit = SceneUnit(battleUnitID);
    if (!unit) return;
    // This must be read before SetCurHP, because dead() looks at the current HP. A dead unit
    // synced to 500 of 500 counts as revived, while one synced to 200 of 500 only gets the new
    // numbers.
    const bool isRevived = unit->dead() && hp >= maxHp;
    unit->SetCurHP(hp);
    unit->SetMaxHP(maxHp);

    if (isRevived) {
        unit->PlayAction(ActionType::Stand);
        if (unit->isMainPlayer()) {
            unit->StartAI();
            _rebirthTime = 0;
            Dispatch<EventTypes::UpdateRebirthTime>();
        }
    }
    // A monster's end is only announced here; RemoveBattleUnit with realRemove acts it out. A
    // player's death is played at once, which relies on the HP stored above, since Dead does
    // nothing for a living unit.
    if (hp != 0) return;

    unit->StopMove();
    if (unit->type() == BattleUnitType::Monster) {
        Dispatch<EventTypes::MonsterDead>(unit->templateID());
    } else if (unit->type() == BattleUnitType::Player) {
        unit->Dead();
    }
}

void BattleManager::RemoveBattleUnit(u32 battleUnitID, bool realRemove) {
    SceneManager::Inst().RemoveSceneBattle(battleUnitID);
    const Ref<BattleUnit> unit = SceneUnit(battleUnitID);
    if (!unit) return;
    // Dead acts out the death and leaves the monster with its manager. If the render object id is
    // 0 there is nothing to act out, and Dead calls back here with realRemove false to reach the
    // switch below.
    if (realRemove && unit->type() == BattleUnitType::Monster) return unit->Dead();

    switch (unit->type()) {
        case BattleUnitType::Player:
            PlayerManager::Inst().RemovePlayer(unit->id());
            Dispatch<EventTypes::UpdateScenePlayer>(UpdateScenePlayerType::Remove, battleUnitID);
            break;
        case BattleUnitType::Pet: PetManager::Inst().RemovePet(unit->id()); break;
        case BattleUnitType::Monster: MonsterManager::Inst().RemoveMonster(unit->id()); break;
        case BattleUnitType::Robot: RobotManager::Inst().RemoveRobot(unit->id()); break;
        default: break;
    }
}

void BattleManager::OnSynDamage(u32 attackerUnitID, u32 targetUnitID, i32 damage, bool /*isCrit*/) {
    const Ref<BattleUnit> target = SceneUnit(targetUnitID);
    // Both units must be known here: a hit from an unknown attacker is dropped even if its target
    // is present. Buff damage names no attacker and asks only for the target.
    if (!target || !SceneUnit(attackerUnitID)) return;
    ChangeHP(*target, damage);
    if (target->dead() && target->isMainPlayer()) {
        // The killer is stored before the event goes out, so a listener that reads the field finds
        // the current one.
        _battleUnitID = attackerUnitID;
        Dispatch<EventTypes::DeadEvent>(attackerUnitID);
    }
}

void BattleManager::OnSynBuffDamage(AttributeType /*attrType*/, u32 targetUnitID, i32 damage) {
    if (const Ref<BattleUnit> target = SceneUnit(targetUnitID)) ChangeHP(*target, damage);
}

void BattleManager::RequestRebirth() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const auto price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::RebirthNeedPrice));
    // An empty price makes the revival free, and the item check is then skipped.
    if (price.empty() || player->itemContainer().CheckItemByList(price, true)) BattleMsgSender::RequestRebirth();
}

void BattleManager::SetIsAutoChallenge(bool value) {
    // Only switching on needs the function to be open. A refusal leaves the flag as it was and
    // sends no event.
    if (value && !OpenFunction(OpenFuncType::AutoChallenge, true)) return;
    _isAutoChallenge = value;
    UpdateAutoChallenge();
    Dispatch<EventTypes::UpdateAutoChalllenge>();
}

void BattleManager::UpdateAutoChallenge() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!_isAutoChallenge || !player) return;
    const DCSceneRule* stage = DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, player->passLevelID());
    // With 5 waves in the stage's row, a count of 4 stops here and a count of 5 goes on to book
    // the call.
    if (!stage || player->passWaveCount() < stage->passWaveCount) return;

    // One call at a time, however many updates ask for it meanwhile: the boss is fought once.
    static TimerHandle bossCall;
    if (bossCall && bossCall->alive()) return;
    bossCall = TimerManager::Inst().AddListener(
        [this, isLoading = SceneManager::Inst().IsLoading()] {
            // The handle is emptied before either branch, since both can lead back to
            // UpdateAutoChallenge, which books nothing while the old call still counts as alive.
            bossCall.reset();
            isLoading ? UpdateAutoChallenge() : ChallengeStageBoss();
        },
        kAutoChallengeDelay, 1);
}

void BattleManager::AddBuff(u32 battleUnitID, u32 buffID) {
    if (const Ref<BattleUnit> unit = SceneUnit(battleUnitID)) unit->buffContainer().AddBuff(buffID);
}

void BattleManager::UpdateBuff(u32 battleUnitID, u32 buffID) {
    if (const Ref<BattleUnit> unit = SceneUnit(battleUnitID)) unit->buffContainer().UpdateBuff(buffID);
}

void BattleManager::RemoveBuff(u32 battleUnitID, u32 buffID) {
    if (const Ref<BattleUnit> unit = SceneUnit(battleUnitID)) unit->buffContainer().RemoveBuff(buffID);
}

void BattleManager::ClearBuff(u32 battleUnitID) {
    if (const Ref<BattleUnit> unit = SceneUnit(battleUnitID)) unit->buffContainer().ClearBuffAffect();
}

}  // namespace ombrix
