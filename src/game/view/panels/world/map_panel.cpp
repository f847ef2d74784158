/*
 * Draws a row for each configured map by comparing the player's stage with the map's first and
 * last stage, and scrolls to the row that matters now. Rewards come from the achievement tasks for
 * passed levels: ClaimableTasks picks them, and both the reward marks and the claims are built on
 * it. A click on a row runs GoToNextScene, which tests the player's progress again before going
 * on.
 */
#include "game/view/panels/world/map_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// Its subtypes are the maps, from 1.
constexpr UIConfigType kMapRows{300};
constexpr u16 kEveryMap = 0;
constexpr u32 kNextMapGuideStep = 92;
constexpr ClientUseUpdateType kGoToNextMap{9};

/// The scroll view rests at its right end, and moves this far to show the left one.
constexpr float kScrollRange = 3214;
constexpr float kArrowLowY = 30;
constexpr float kArrowHighY = 40;
constexpr float kRewardSway = 5;

u32 FirstStageOf(const DCUiConfig& map) {
    return StringExtension::ToUInt32(map.configs);
}

u32 LastStageOf(const DCUiConfig& map) {
    return StringExtension::ToUInt32(map.res);
}

// The ids are gathered first, so GetTaskReward sends its claims after the walk over the manager's
// list has ended. Chapter 0 can stand for all maps because map subtypes begin at 1.
std::vector<u16> ClaimableTasks(u16 chapter) {
    std::vector<u16> ids;
    for (const TaskPtr& task : TaskManager::Inst().GetTaskList(TaskType::Achievement, TaskSubType::PassLevel)) {
        const bool belongs = chapter == kEveryMap || task->taskCfg()->chapterId == chapter;
        if (belongs && task->isClaimable()) ids.push_back(task->id());
    }
    return ids;
}

bool isReward(u16 chapter) {
    return !ClaimableTasks(chapter).empty();
}

void GetTaskReward(u16 chapter) {
    for (const u16 id : ClaimableTasks(chapter)) TaskManager::Inst().SendTaskReward(id);
}

void GetAllTaskReward() {
    GetTaskReward(kEveryMap);
}

}  // namespace

void MapPanel::OnStart(const Args&) {
    ShowMaps();
    panel().Show("BtnGoup/ReturnBtn", isReward(kEveryMap)).OnClick("BtnGoup/ReturnBtn", GetAllTaskReward);
    Listen<EventTypes::UpdateTask>(&MapPanel::UpdateTask);
}

void MapPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type == TaskType::Achievement && subType == TaskSubType::PassLevel) ShowMaps();
}

void MapPanel::ShowMaps() {
    // ShowMapData uses the player without a check, so this guard must stay ahead of it.
    if (!MainPlayer()) return;
    ForEachRow(panel()["ScrollView/MapItemGroup"], [this](Row entry, int index) {
        if (const DCUiConfig* map = DataConfigFactory::GetUiConfig(kMapRows, index + 1)) ShowMapData(entry, *map);
    });
}

void MapPanel::ShowMapData(ui::View entry, const DCUiConfig& map) {
    const u32 stage = MainPlayer()->passLevelID();
    // With maps of stages 1 to 10 and 11 to 20, stage 10 puts the player on the first map; once
    // the boss mask of stage 10 is non-zero, the second map is marked as next too.
    const bool isHere = FirstStageOf(map) <= stage && stage <= LastStageOf(map);
    const bool isNext = stage + 1 == FirstStageOf(map) && MainNumerical(NumericalType::PassLevelBossMask, stage) != 0;
    const bool hasReward = isReward(map.subtype);

    entry.Text("MapNameImg/MapName", map.name)
        .Show("PassedImg", LastStageOf(map) < stage)
        .Show("PlayerImg", isHere)
        .Show("RewardImg", hasReward)
        .Show("NextMap", isNext)
        .Show("ArrowImg", isNext)
        .OnClick("RewardImg", [&map] { GetTaskReward(map.subtype); })
        .OnClick(this, [this, &map] { GoToNextScene(map); });

    if (isHere || isNext) ScrollTo(entry);
    if (isNext) {
        GuideManager::Inst().AddGuide(kNextMapGuideStep, entry);
        Bob(entry["ArrowImg"], kArrowLowY, kArrowHighY);
    }
    if (hasReward) {
        const float y = entry["RewardImg"]->localPosition().y;
        Bob(entry["RewardImg"], y + kRewardSway, y - kRewardSway);
    }
}

void MapPanel::ScrollTo(ui::View entry) {
    const auto mapView = Find<ui::ScrollView>("Panel/ScrollView");
    // A row at x 1000 gives a shift of 2214; one at 4000 gives 0, and one left of 0 is held at
    // 3214.
    const float shift = std::clamp(kScrollRange - entry->localPosition().x, 0.0f, kScrollRange);
    mapView->node().SetLocalX(shift);
    // The clip moves against the node by the same amount, so the visible window stays in place
    // while the rows slide beneath it.
    mapView->SetClipOffset({-shift, mapView->clipOffset().y});
}

void MapPanel::GoToNextScene(const DCUiConfig& map) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const u32 stage = player->passLevelID();
    const u32 bossRule = ToNumber(SceneRuleType::PassBossLevel) << 8 | (stage & 0xff);
    // The rows are redrawn on task updates, not on stage changes, so a click is judged by the
    // stage read just now and not by the marks on the row.
    if (stage + 1 != FirstStageOf(map) || player->GetNumerical(NumericalType::RuleEntered, bossRule) == 0) {
        return Remind({.type = ReminderType::MapReminderTips, .value = map.subtype});
    }
    if (player->guideID() == kNextMapGuideStep) GuideManager::Inst().FinishGuide();
    player->UpdateNumerical(NumericalType::ClientUseUpdate, kGoToNextMap);
    Close();
}

}  // namespace ombrix
