/*
 * Shows the boss of one scene rule, with its rewards, owner, model and a clock, and leads to the
 * fight. Init draws what the configuration knows and requests the boss data; UpdateBoss then fills
 * in the rest. The clock has one timer and three texts, for the opening hours, the time left and
 * the revival, and ShowOpenTime decides between them on each update.
 */
#include "game/view/panels/guild/troops_boss_component.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/battle_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTimeTexts{525};  // revival countdown; opening hours; time left
enum class TimePart : u32 { Revival, Hours, Left };

constexpr u16 kBossIndex = 1;
constexpr u32 kTick = 1000;

constexpr std::string_view kTimeLab = "TimeGroup/TimeLab";
constexpr std::string_view kOwnerLab = "OwnerGroup/OwnerLab";

}  // namespace

OMBRIX_COMPONENT(TroopsBossComponent);

void TroopsBossComponent::Init(SceneRuleType ruleType) {
    // Stored first, because ShowPanel looks up the rule and requests the boss by it.
    _ruleType = ruleType;
    _model = ModelPreview(view("ModelShow"));
    ShowPanel();
    OnClick("RewardRankBtn", &TroopsBossComponent::OnOpenRewardPreviewPanel);
    OnClick("ChallengeBtn", &TroopsBossComponent::OnChallenge);
    Listen<EventTypes::UpdateBoss>(&TroopsBossComponent::UpdateBoss);
}

void TroopsBossComponent::ShowPanel() {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(_ruleType, kBossIndex);
    // A rule missing from either table leaves the rewards undrawn and sends no request for the
    // boss.
    if (!DataConfigFactory::GetSceneRule(_ruleType, kBossIndex) || !rule) return;
    GameHelper::ShowCapitalData(view("BossRewardGrid"), rule->showDrops, {.isShowCount = true, .isShowTips = true});
    GameHelper::ShowCapitalData(view("OwnerRewardGrid"), std::span<const ConfigCapital>{});
    // The owner's grid is filled from no list, so it stays empty and keeps no heading over it.
    view().Show("OwnerRewardTitle", false);
    SceneManager::Inst().RequestAllBossData(_ruleType, kBossIndex);
}

void TroopsBossComponent::UpdateBoss(SceneRuleType ruleType, u16 /*index*/) {
    // Rule types are compared as the byte that the wire carries.
    if (static_cast<u8>(ruleType) == static_cast<u8>(_ruleType)) ShowBossData();
}

void TroopsBossComponent::ShowBossData() {
    ShowOpenTime();
    const BossPtr boss = SceneManager::Inst().GetBossData(_ruleType, kBossIndex);
    if (!boss) {
        view().Text(kOwnerLab, "");
        return;
    }
    // The owner's ID alone is not enough, as front() needs an entry in the list; without both the
    // label is cleared.
    const bool isOwned = boss->owerID != 0 && !boss->owerDatas.empty();
    view().Text(kOwnerLab, isOwned ? boss->owerDatas.front().name : "");
    if (DataConfigFactory::GetMonster(boss->monsterID)) _model.ShowMonster(boss->monsterID);
}

void TroopsBossComponent::ShowOpenTime() {
    const SceneManager& scenes = SceneManager::Inst();
    const auto window = TimerGroupManager::Inst().GetGroup(scenes.GetSceneOpenTimerGroupID(_ruleType));
    if (!window) return;

    if (!window->Contain(OmbrixTime::timestamp())) {
        const std::string hours = Format("{0}-{1}", GameHelper::GetDateFormatEx(window->nearBeginTime(), DateStyle::HourMinute),
                                         GameHelper::GetDateFormatEx(window->nearEndTime(), DateStyle::HourMinute));
        view().Text(kTimeLab, Format(TextPart(kTimeTexts, TimePart::Hours), hours));
        // Outside the hours the label holds a fixed text, which a countdown from the open period
        // would overwrite at its next tick.
        CancelTimer(_timerObj);
        return;
    }
    const BossPtr boss = scenes.GetBossData(_ruleType, kBossIndex);
    if (!boss) return;
    CancelTimer(_timerObj);
    // Just this rule type counts down to the revival of a dead boss; for others, or a living boss,
    // the clock runs to the end of the opening hours.
    if (_ruleType == SceneRuleType::TroopsBoss && boss->deadTime != 0) {
        StartTime(boss->rebirth, ToNumber(TimePart::Revival));
    } else {
        StartTime(window->nearEndTime(), ToNumber(TimePart::Left));
    }
}

void TroopsBossComponent::StartTime(u32 endTime, u32 part) {
    // Drawn once at once, so the label does not wait a second for the first tick. The caller has
    // cancelled the earlier timer, whose handle is replaced next.
    UpdateTime(endTime, part);
    _timerObj = Every(kTick, &TroopsBossComponent::UpdateTime, endTime, part);
}

void TroopsBossComponent::UpdateTime(u32 endTime, u32 part) {
    const u32 now = OmbrixTime::timestamp();
    // An end of 0 or one already reached stops the clock and leaves the last text standing, so
    // GetDateStr gets an end later than now.
    if (endTime == 0 || now >= endTime) {
        CancelTimer(_timerObj);
        return;
    }
    view().Text(kTimeLab, Format(TextPart(kTimeTexts, part), GameHelper::GetDateStr(now, endTime, DurationStyle::Clock)));
}

void TroopsBossComponent::OnChallenge() {
    SceneManager& scenes = SceneManager::Inst();
    if (!scenes.CheckTimeGroup(scenes.GetSceneOpenTimerGroupID(_ruleType)))
        return AddBroadcast(TextOf(CommonText::kNotOpenNow));
    const BossPtr boss = scenes.GetBossData(_ruleType, kBossIndex);
    // Being open is not enough: until the boss data has come with a monster in it, the click does
    // nothing.
    if (boss && boss->monsterID != 0) scenes.RequestSceneRule(_ruleType, kBossIndex, /*checkConfig=*/true);
}

void TroopsBossComponent::OnOpenRewardPreviewPanel() {
    const RewardPreviewType type =
        _ruleType == SceneRuleType::CrossBoss ? RewardPreviewType::CrossBoss : RewardPreviewType::TroopsBoss;
    OpenPanel(PanelEnum::RewardPreviewPanel, {type});
}

}  // namespace ombrix
