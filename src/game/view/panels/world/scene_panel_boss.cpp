/*
 * Runs the boss part of the HUD: health and shield bars, the countdown and the damage ranking.
 * InitBoss asks for the boss's record and starts a countdown without waiting for it; UpdateHp
 * redraws the bars when news comes and has ShowTime choose again if that first choice was made
 * blind. ShowTime picks an end time and a display method, and StartTimeDisplay runs that method
 * every second. One timer handle serves all countdowns, so a new one replaces the last.
 */
#include "game/view/panels/world/scene_panel.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group.h"
#include "engine/time/timer_group_manager.h"
#include "game/battle/battle_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kTimeCaptions{704};
// The values pick the parts of the caption text, so their order must match the order of the parts.
enum class TimeCaption { Ends, BossReturns, BossArrives };

/// These scenes have one rule, with one boss.
constexpr u16 kRuleIndex = 1;
/// The cross-server boss comes this long after its scene opens, and the scene lasts as long after its death.
constexpr u32 kCrossBossPauseSeconds = 120;
constexpr u32 kTickMilliseconds = 1000;
constexpr u32 kFullShield = 10'000;
/// What the bar shows of a boss that lives on less than one percent.
constexpr float kLastSliver = 0.1f;

// Null until the boss's record is there; callers must handle that.
BossPtr BossOf(SceneRuleType type) {
    return SceneManager::Inst().GetBossData(type, kRuleIndex);
}

// The product is taken in floating point because hp * 100 could overflow 64 bits. A maximum of 0
// gives 0 instead of a division by zero.
u64 HealthPercent(const BossData& boss) {
    return boss.maxHp == 0 ? 0 : SaturateCast<u64>(static_cast<long double>(boss.hp) * 100 / boss.maxHp);
}

void OpenDamageRecord(const DCSceneRule* rule) {
    if (rule) OpenPanel(PanelEnum::BossPromptPanel, {BossPromptType::DamageRecord, rule});
}

}  // namespace

void ScenePanel::InitBoss() {
    using enum SaveValuesType;
    BindSwitch("BottomGroup/FunctionGroup/HideBoss", HideBoss, &ScenePanel::OnHideBoss);
    BindSwitch("BottomGroup/FunctionGroup/HidePlayer", HidePlayer, &ScenePanel::OnHidePlayer);
    BindSwitch("BottomGroup/FunctionGroup/AutoChallenge", AutoChallengeBoss, &ScenePanel::OnAutoChallenge);
    BindSwitch("BottomGroup/FunctionGroup/AutoRevive", AutoRevive, &ScenePanel::OnAutoRevive);

    SceneManager::Inst().RequestAllBossData(sceneType(), kRuleIndex);
    ShowTime();
    ShowDamageRankList();
    RequestDamageRecord();
}

void ScenePanel::UpdateHp(SceneRuleType ruleType, u16) {
    // The events also tell of other scenes' bosses. The index is ignored, as there is one rule for
    // each scene type here.
    if (ruleType != sceneType()) return;
    const BossPtr boss = BossOf(ruleType);
    if (!boss) {
        ShowBar("HpGroup", 0, 0);
        ShowBar("ProtectGroup", 0, 0);
        return;
    }
    // A time chosen before the boss's record came counts to its arrival; the record names the time to show.
    if (boss->hp == 0 || _isTimedWithoutBoss) ShowTime();
    // This comes after ShowTime, which goes by hp, so the recorded time of death has the last word
    // on the caption.
    ShowTimeCaption(boss->deadTime != 0);

    const u64 percent = HealthPercent(*boss);
    // With 5 of 1000 health the percentage is 0; the bar then gets 0.1 and the text 1%, so that a
    // living boss does not look dead.
    if (boss->hp != 0 && percent == 0) {
        ShowBar("HpGroup", kLastSliver, 1);
    } else {
        ShowBar("HpGroup", Ratio(boss->hp, boss->maxHp), percent);
    }
    // A shield of 2500 out of 10000 reads as 25%; the division drops any remainder.
    ShowBar("ProtectGroup", Ratio(boss->shield, kFullShield), boss->shield / (kFullShield / 100));
}

void ScenePanel::ShowBar(std::string_view group, float amount, u64 percent) {
    panel()["BottomGroup"][group].Progress("Slider", amount).Text("Value", Format("{0}%", percent));
}

void ScenePanel::ShowTimeCaption(bool isBossDown) {
    const bool returns = isBossDown && sceneType() == SceneRuleType::TroopsBoss;
    panel().Text("LabDesc", TextPart(kTimeCaptions, returns ? TimeCaption::BossReturns : TimeCaption::Ends));
}

void ScenePanel::ShowTime() {
    const bool isCross = sceneType() == SceneRuleType::CrossBoss;
    const BossPtr boss = BossOf(sceneType());
    // Remembered so that UpdateHp chooses the time again as soon as a record exists.
    _isTimedWithoutBoss = !boss;
    if (boss) {
        ShowTimeCaption(boss->hp == 0);
    } else if (isCross) {
        panel().Text("LabDesc", TextPart(kTimeCaptions, TimeCaption::BossArrives));
    }

    const auto window = TimerGroupManager::Inst().GetGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(sceneType()));
    if (!window) return;

    const bool isDead = boss && boss->deadTime != 0;
    // Only the guild boss comes back. Its countdown runs to the rebirth, and UpdateTime does not
    // leave at the end while the scene is still open.
    if (isDead && sceneType() == SceneRuleType::TroopsBoss) {
        return StartTimeDisplay(&ScenePanel::UpdateTime, boss->rebirth);
    }
    if (isCross && (isDead || !boss)) {
        // If the window opens at 1000 and no boss is known, the pause ends at 1120; a boss that
        // died at 5000 moves the end to 5120.
        const u32 pauseEnd = (isDead ? boss->deadTime : window->nearBeginTime()) + kCrossBossPauseSeconds;
        // The strict test matters: UpdataCrossBossTime calls ShowTime again once the time is up,
        // so starting it with an end already reached would make the two call each other without
        // end.
        if (OmbrixTime::timestamp() < pauseEnd) return StartTimeDisplay(&ScenePanel::UpdataCrossBossTime, pauseEnd);
        if (isDead) {
            // Counted to the pause's end, which is past, the field would never be left: it is left as it closes.
            panel().Hide("LabDesc");
            return StartTimeDisplay(&ScenePanel::UpdateTime, window->nearEndTime());
        }
    }
    StartTimeDisplay(&ScenePanel::UpdateTime, window->nearEndTime());
}

void ScenePanel::StartTimeDisplay(TimeDisplay display, u32 endTime) {
    CancelTimer(_timerObj);
    // The handle is stored before the first display, which runs at once to spare a second's wait.
    // That display may cancel the timer or start another through ShowTime; storing the handle
    // afterwards would overwrite the newer one.
    _timerObj = Every(kTickMilliseconds, display, endTime);
    (this->*display)(endTime);
}

void ScenePanel::UpdateTime(u32 endTime) {
    const SceneManager& scenes = SceneManager::Inst();
    if (!ShowTimeLeft(endTime) && !scenes.CheckTimeGroup(scenes.GetSceneOpenTimerGroupID(sceneType()))) OnExit();
}

void ScenePanel::UpdataCrossBossTime(u32 endTime) {
    // By now ShowTimeLeft has cancelled the old timer, so ShowTime is free to start the next
    // countdown.
    if (!ShowTimeLeft(endTime)) ShowTime();
}

bool ScenePanel::ShowTimeLeft(u32 endTime) {
    const u32 now = OmbrixTime::timestamp();
    panel().Show("Time", now < endTime);
    // Returning here also guards the unsigned subtraction below, which would wrap once the end is
    // past.
    if (now >= endTime) {
        CancelTimer(_timerObj);
        return false;
    }
    const std::string time = GameHelper::GetDateStr(endTime - now, DurationStyle::TotalClock);
    panel().Text("Time", sceneType() == SceneRuleType::CloudNine ? TextOf(CommonText::kTimeLeft, time) : time);
    return true;
}

void ScenePanel::RequestDamageRecord() {
    BattleManager::Inst().CleanDamageRankList();
    SceneManager::Inst().RequestDamageRank(sceneType(), kRuleIndex);
}

void ScenePanel::ShowDamageRankList() {
    const ui::View grid = panel()["LookRank/RewardScrollView/Grid"];
    int row = 0;
    for (const DamageRankData& rank : BattleManager::Inst().GetDamageRankList()) {
        ReuseRow(grid, row++, "PlayerDamageItem")
            .Text("RankIdx", rank.index + 1)
            .Show("GuiShu", rank.index == 0)
            .Text("NameLab", rank.name)
            .Sprite("RoleIcon", GameHelper::GetHeadIconRes(rank.sex, rank.job));
    }
}

void ScenePanel::ShowHideHeadList() {
    const ui::View ranking = panel()["LookRank"];
    // The list's own visibility is the state, so no field has to be kept in step; the arrow is
    // turned half round while the list is hidden.
    const bool shown = !ranking["RewardScrollView"]->active();
    ranking.Show("RewardScrollView", shown);
    ranking["ArrowBtn"]->SetLocalEulerAngles({0, shown ? 0 : 180, 0});
}

void ScenePanel::OnOpenDamageRank() {
    OpenDamageRecord(DataConfigFactory::GetSceneRule(sceneType(), kRuleIndex));
}

void ScenePanel::OnShowRankPanel() {
    switch (sceneType()) {
        case SceneRuleType::CloudNine: return OpenPanel(PanelEnum::CloudNineRankPanel);
        case SceneRuleType::CrossBoss:
        case SceneRuleType::TroopsBoss: return OpenDamageRecord(_sceneCfg);
        default: return;
    }
}

}  // namespace ombrix
