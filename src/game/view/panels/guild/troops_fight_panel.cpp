/*
 * Shows one of two page states, chosen in OnStart by whether the current time lies in the war's
 * window. In the open state it requests the gate's data; UpdateBoss then switches between the
 * standing and the fallen gate and starts or stops the shield countdown. The ranking is drawn from
 * what BattleManager holds and again on each UpdateDamageRank event. Two separate timers write the
 * war's time and the shield's, and Destroy cancels both. The cool-down after an attack is kept on
 * the player and runs outside the page.
 */
#include "game/view/panels/guild/troops_fight_panel.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/battle/battle_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/contest_records.h"
#include "game/view/panels/guild/troops_war_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kOwnDamage{638};  // own rank, damage
constexpr TextId kShieldBack{641};
constexpr TextId kStillCooling{790};

// Both are indexes within the TroopsBattle rule: the gate's boss data, ranking and fight use 0,
// the rewards and the way into the war use 1.
constexpr u16 kGate = 0;
constexpr u16 kWarField = 1;
constexpr u32 kTick = 1000;

constexpr std::string_view kGateGroup = "OpenGroup/GateGroup";
constexpr std::string_view kRankRows = "OpenGroup/RankGroup/Rows";

}  // namespace

void TroopsFightPanel::OnStart(const Args&) {
    const Ref<PlayerUnit> player = MainPlayer();
    // Closes before any listener or timer exists, so the rest of the page can count on having
    // started with a player and a guild.
    if (!player || !TroopsManager::Inst().GetMainTroopsData()) return Close();

    const auto window = TroopsWarWindow();
    _isInTime = window && window->Contain(OmbrixTime::timestamp());
    player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::LastTroopsBattleWiner, 0);
    BattleManager::Inst().RequestDamageRank(SceneRuleType::TroopsBattle, kGate);

    ShowPanelInfo();
    OnClick("Panel/OpenGroup/FallenGroup/EnterBtn", &TroopsFightPanel::OnEnter);
    OnClick("Panel/OpenGroup/GateGroup/AttackBtn", &TroopsFightPanel::OnAttack);
    OnClick("Panel/CloseGroup/RewardRankBtn", &TroopsFightPanel::OnOpenRewardPreviewPanel);
    Listen<EventTypes::UpdateBoss>(&TroopsFightPanel::UpdateBoss);
    Listen<EventTypes::UpdateDamageRank>(&TroopsFightPanel::UpdateDamageRank);
    Listen<EventTypes::LastTroopsBattleWiner>(&TroopsFightPanel::LastTroopsBattleWiner);
}

void TroopsFightPanel::Destroy() {
    CancelTimer(_timerObj);
    CancelTimer(_shieldTimerObj);
    CancelTimer(_damageTimerObj);
}

void TroopsFightPanel::ShowPanelInfo() {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::TroopsBattle, kWarField);
    if (!rule) return;
    panel().Show("CloseGroup", !_isInTime).Show("OpenGroup", _isInTime);
    if (_isInTime) SceneManager::Inst().RequestAllBossData(SceneRuleType::TroopsBattle, kGate);
    GameHelper::ShowCapitalData(panel()["CloseGroup/RewardGrid"], rule->showDrops);
    // Fills the label now, since the timer below first writes after a full tick.
    UpdateTroopsWarTime();
    if (!_timerObj) _timerObj = Every(kTick, &TroopsFightPanel::UpdateTroopsWarTime);
    UpdateDamageRank();
}

// Reads the window anew on each tick, but keeps to the state chosen at the start. Without a window
// the label keeps its last text.
void TroopsFightPanel::UpdateTroopsWarTime() {
    const auto window = TroopsWarWindow();
    if (!window) return;
    panel().Text("TimeLab", _isInTime ? TroopsWarTimeLeft(*window, DurationStyle::MinuteClock)
                                      : TextPart(kWarTimeTexts, WarTimePart::Opens));
}

void TroopsFightPanel::UpdateBoss(SceneRuleType ruleType, u16 /*index*/) {
    // Before the war the gate's group stays hidden for the page's life: a redraw there would only start a countdown
    // that nobody sees (the gate's fall may ask for the gate again while the page is open).
    if (ruleType != SceneRuleType::TroopsBattle || !_isInTime) return;
    const BossPtr gate = SceneManager::Inst().GetBossData(SceneRuleType::TroopsBattle, kGate);
    // A gate that SceneManager does not hold counts as fallen, the same as one with no health.
    const bool hasFallen = !gate || gate->hp == 0;
    const ui::View open = panel()["OpenGroup"];
    open.Show("FallenGroup", hasFallen).Show("GateGroup", !hasFallen);
    if (hasFallen) return;

    // A gate that still stands never reads 0%.
    const u64 percent = HealthPercent(gate->hp, gate->maxHp);
    // The shield is stored in hundredths of a percent and its text drops the remainder: 4550 reads
    // 45%. When the health percentage comes out as 0, text and bar take fixed small values
    // instead.
    const ui::View bars = open["GateGroup"];
    bars.Progress("HpGroup/Slider", percent == 0 ? 0.1f : HealthShare(gate->hp, gate->maxHp))
        .Text("HpGroup/Value", Format("{0}%", percent == 0 ? 1 : percent))
        .Progress("ShieldGroup/Slider", static_cast<float>(gate->shield) / kFullShield)
        .Text("ShieldGroup/Value", Format("{0}%", gate->shield / 100));

    // Counts down only when the shield is gone and its return time is known; with no return time
    // the 0% written above stays.
    if (gate->shield == 0 && gate->shieldTime != 0) {
        const u32 endTime = gate->shieldTime;
        // Replaces the 0% at once. The event can come repeatedly while the shield is down, so the
        // earlier timer is cancelled before a new one starts; otherwise it would go on writing its
        // own end time.
        UpdateShieldTime(endTime);
        CancelTimer(_shieldTimerObj);
        _shieldTimerObj = Every(kTick, &TroopsFightPanel::UpdateShieldTime, endTime);
    } else if (gate->shield != 0) {
        // A shield that stands again before its countdown ends keeps its percentage.
        CancelTimer(_shieldTimerObj);
    }
}

void TroopsFightPanel::UpdateShieldTime(u32 endTime) {
    const u32 now = OmbrixTime::timestamp();
    // Stops the ticks but still writes the label a last time. That text stays until the next
    // UpdateBoss draws the shield.
    if (now >= endTime) CancelTimer(_shieldTimerObj);
    panel()[kGateGroup].Text("ShieldGroup/Value",
                             TextOf(kShieldBack, GameHelper::GetDateStr(now, endTime, DurationStyle::TotalClock)));
}

void TroopsFightPanel::UpdateDamageRank() {
    BattleManager& battles = BattleManager::Inst();
    const DamageRankData& own = battles.GetSelfDamageRankData();
    // The player's own place counts from 1 and uses 0 for unranked, unlike the list below, where
    // index 0 is the first place and is shown as 1.
    const std::string place = own.index != 0 ? std::to_string(own.index) : TextOf(CommonText::kUnranked);
    panel().Text("OpenGroup/RankGroup/SelfLab", TextOf(kOwnDamage, place, own.rankValue));

    // The list counts its places from 0.
    ForEachRow(panel()[kRankRows], [&](Row row, int i) {
        // Rows without an entry are blanked, so a ranking that got shorter leaves no old names
        // behind.
        const DamageRankData* entry = battles.GetDamageRankData(i);
        row.Text("RankLab", entry ? Format("{0}{1}", Format("{0}.", entry->index + 1), entry->name) : "")
            .Text("DamageLab", entry ? std::to_string(entry->rankValue) : "");
    });
}

// Writes into the group shown outside the war. A winner named Ann on server 3 reads "Ann.S3".
void TroopsFightPanel::LastTroopsBattleWiner(const LastTroopsBattleWinerData& data) {
    panel()
        .Text("CloseGroup/WinnerGroup/NameLab", Format("{0}.S{1}", data.name, data.serverID))
        .Text("CloseGroup/WinnerGroup/TroopsLab", data.troopsName);
}

void TroopsFightPanel::OnEnter() {
    const auto window = TroopsWarWindow();
    // Checks the clock again instead of `_isInTime`, because the page may have stayed open past
    // the end of the war.
    if (!window || !window->Contain(OmbrixTime::timestamp())) return AddBroadcast(TextOf(CommonText::kNotOpenNow));
    SceneManager::Inst().RequestSceneRule(SceneRuleType::TroopsBattle, kWarField, /*checkConfig=*/true);
}

void TroopsFightPanel::OnAttack() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (!player->isAttackSouthGate()) return AddBroadcast(TextOf(kStillCooling));

    // Cleared before the request goes out, so a second click is refused at once and does not wait
    // for an answer.
    player->SetIsAttackSouthGate(false);
    SceneManager::Inst().RequestSceneRule(SceneRuleType::TroopsBattle, kGate, /*checkConfig=*/true);
    // The cool-down belongs to the player, not to this page: it runs on when the page closes.
    const u32 coolDown = GameConstant::GetValue<u32>(ConstantType::AttackSouthGateCD) * 1000;
    // The callback captures nothing and looks the player up when it fires, so it needs neither
    // this page nor the player object from the click. Its handle is not kept, which is why Destroy
    // does not stop it. A constant of 30 gives a delay of 30000, on the same scale as `kTick`.
    TimerManager::Inst().AddListener(
        [] {
            if (const Ref<PlayerUnit> player = MainPlayer()) player->SetIsAttackSouthGate(true);
        },
        coolDown, 1);
}

void TroopsFightPanel::OnOpenRewardPreviewPanel() {
    OpenPanel(PanelEnum::RewardPreviewPanel, {RewardPreviewType::TroopsWar});
}

}  // namespace ombrix
