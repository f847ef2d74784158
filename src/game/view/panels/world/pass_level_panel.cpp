/*
 * Shows the player's current stage and decides when its boss can be challenged. OnStart keeps the
 * top group and the model view, which the Show methods draw into, and fills each part once; after
 * that, numerical, ranking and task events each redraw only the part they concern. Stage and boss
 * are two rules looked up by the same level id. The help and challenge buttons test their
 * conditions again on the click, whatever the panel shows at that moment.
 */
#include "game/view/panels/world/pass_level_panel.h"

#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kCallsMade{310};
constexpr TextId kAssistsLeft{311};
constexpr TextId kRankRow{312};
constexpr TextId kStageTitle{313};
constexpr TextId kWavesLeft{314};
constexpr TextId kCannotCall{909};
constexpr TextId kNoCallsLeft{910};
constexpr TextId kCallIsOut{914};

constexpr u32 kChallengeGuideStep = 32;
constexpr u32 kRankRows = 20;
constexpr u32 kSecondsBetweenCalls = 5;

// Null without a player as well as without a rule. Callers rely on this: once they hold a rule,
// they use MainPlayer() without another check.
const DCSceneRule* CurrentRule(SceneRuleType type) {
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? DataConfigFactory::GetSceneRule(type, player->passLevelID()) : nullptr;
}

u32 CountOf(MiscType counter) {
    return MainNumerical(NumericalType::MiscNumerical, counter);
}

/// What is left of `whole`; never below 0.
u32 Remainder(u32 whole, u32 part) {
    // The subtraction is unsigned: 5 less 7 would wrap to 4294967294, so the part is first capped
    // at the whole and the result is 0.
    return whole - std::min(whole, part);
}

TaskProgress ProgressOf(const TaskData& task) {
    return task.firstProgress() ? *task.firstProgress() : TaskProgress{};
}

}  // namespace

void PassLevelPanel::OnStart(const Args&) {
    // Both views must be set before the calls below, which draw into them.
    _topGroup = panel()["TopGroup"];
    _modelShow = ModelPreview(panel()["ModelShow"]);

    // This has to come before RequestRankList, which asks for rows only when the list is missing
    // or empty.
    RankListManager::Inst().ClearRankList();
    RequestRankList();
    ShowAssitInfo();
    ShowPassInfo();
    ShowPassReward();
    GuideManager::Inst().AddGuide(kChallengeGuideStep, _topGroup["ChallengeBtn"]);

    OnClick("Panel/TopGroup/RankGorup/LinkLabel", &PassLevelPanel::OnOpenCustomsRankPanel);
    OnClick("Panel/TopGroup/PassHelpGorup/YellowBtn", &PassLevelPanel::OnHelp);
    OnClick("Panel/TopGroup/ChallengeBtn", &PassLevelPanel::OnChallenge);
    Listen<EventTypes::UpdateNumerical>(&PassLevelPanel::UpdateNumerical);
    Listen<EventTypes::UpdateRankList>(&PassLevelPanel::UpdateRankList);
    Listen<EventTypes::UpdateTask>(&PassLevelPanel::UpdateTask);
}

void PassLevelPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // A subtype has a meaning only together with its type, so this result counts for nothing until
    // the MiscNumerical test below joins it.
    const bool isHelpCounter = subType == MiscType::SeekHelpCount || subType == MiscType::AssistCount;
    if (type == NumericalType::PassLevelID) ShowPassInfo();
    if (type == NumericalType::PassLevelWaveCount) ShowChallengeBtn();
    if (type == NumericalType::MiscNumerical && isHelpCounter) ShowAssitInfo();
}

void PassLevelPanel::UpdateRankList(RankListArea area, RankListType type) {
    if (area == RankListArea::Server && type == RankListType::PassLevel) ShowPassLevelRank();
}

void PassLevelPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type == TaskType::Achievement && subType == TaskSubType::PassLevel) ShowPassReward();
}

void PassLevelPanel::RequestRankList() {
    // Draws what is at hand without waiting; the rows asked for below appear when UpdateRankList
    // hears of their arrival.
    ShowPassLevelRank();
    RankListManager& rankings = RankListManager::Inst();
    const RankList* ranking = rankings.GetRankList(RankListArea::Server, RankListType::PassLevel);
    if (!ranking || ranking->empty()) {
        rankings.RequestRankListData(RankListArea::Server, RankListType::PassLevel, 0, kRankRows);
    }
}

void PassLevelPanel::ShowPassLevelRank() {
    const RankList* ranking = RankListManager::Inst().GetRankList(RankListArea::Server, RankListType::PassLevel);
    ForEachRow(_topGroup["RankGorup/Group"], [ranking](Row row, int index) {
        // Rows past the end of the ranking get an empty text, which also wipes a name left from an
        // earlier draw. With 3 entries, row index 2 is the last one filled.
        const RankPtr entry = ranking && index < std::ssize(*ranking) ? (*ranking)[index] : nullptr;
        row.Text("", entry ? TextOf(kRankRow, index + 1, entry->name, entry->extraLevel) : "");
    });
}

void PassLevelPanel::ShowAssitInfo() {
    const u32 mostAssists = GameConstant::GetValue(ConstantType::AssistMaxCount);
    const u32 mostCalls = GameConstant::GetValue(ConstantType::SeekHelpMaxCount);
    // Assists are shown as what is left and calls as what is used: with a limit of 10 and 3 of
    // each spent, the texts get 7 and 3.
    const u32 assistsLeft = Remainder(mostAssists, CountOf(MiscType::AssistCount));
    _topGroup["PassHelpGorup"]
        .Text("AllowhelpCount", TextOf(kAssistsLeft, assistsLeft, mostAssists))
        .Text("CurrenthelpCount", TextOf(kCallsMade, CountOf(MiscType::SeekHelpCount), mostCalls));
}

void PassLevelPanel::ShowPassInfo() {
    // Cleared before the early returns, so that the last stage's boss does not stay in view when
    // the new one has no rule.
    _modelShow.Clear();
    const DCSceneRule* stage = CurrentRule(SceneRuleType::PassLevel);
    if (!stage) return;
    _topGroup.Text("Pass/PassLab", TextOf(kStageTitle, stage->index, stage->name, stage->chapter, stage->section));

    const DCSceneRule* boss = CurrentRule(SceneRuleType::PassBossLevel);
    const DCSceneRuleEx* terms = boss ? DataConfigExtraFactory::GetSceneRuleEx(boss->type, boss->index) : nullptr;
    if (!terms) return;
    _modelShow.ShowMonster(boss->showMonster);
    GameHelper::ShowCapitalData(_topGroup["BossDropMsg/ScrollView/Grid"], terms->showDrops);
    ShowChallengeBtn();
}

void PassLevelPanel::ShowChallengeBtn() {
    const DCSceneRule* stage = CurrentRule(SceneRuleType::PassLevel);
    if (!stage) return;
    // Exactly one of the label and the button is visible. With 10 waves to pass, 7 passed leaves 3
    // and the label; 10 or more leaves 0 and the button.
    const u32 wavesLeft = Remainder(stage->passWaveCount, MainPlayer()->passWaveCount());
    _topGroup.Show("MonsterLabel", wavesLeft > 0).Show("ChallengeBtn", wavesLeft == 0);
    if (wavesLeft > 0) _topGroup.Text("MonsterLabel", TextOf(kWavesLeft, wavesLeft));
}

void PassLevelPanel::ShowPassReward() {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::Achievement, TaskSubType::PassLevel);
    // The search below forms end() - 1, which is valid only for a list with at least one task.
    if (tasks.empty()) return;

    // The bar spans the step from the task before. With every task completed it stays on the last step, full.
    const auto current = std::find_if(tasks.begin(), tasks.end() - 1, [](auto& task) { return !task->completed; });
    // The targets are running totals in rising order. With targets 10, 20 and 35 and a count of
    // 14, the second task is current: the step starts at 10, its length is 10 and the bar reads
    // 4/10.
    const u32 stepStart = current == tasks.begin() ? 0 : ProgressOf(**std::prev(current)).maxValue;
    const TaskProgress progress = ProgressOf(**current);
    const u32 length = Remainder(progress.maxValue, stepStart);
    // A completed task fills its step whatever its count says; a count below the step's start
    // gives 0.
    const u32 done = (*current)->completed ? length : Remainder(progress.curValue, stepStart);

    const ui::View reward = _topGroup["ByReward"];
    reward.Progress("Slider", Ratio(done, length)).Text("Slider/Value", Format("{0}/{1}", done, length));
    if (const ConfigCapital* prize = (*current)->taskCfgEx()->rewards.GetCapital()) {
        GameHelper::ShowItemData(reward["IconItem"], *prize);
    }
}

void PassLevelPanel::OnOpenCustomsRankPanel() {
    OpenPanel(PanelEnum::CustomsRankPanel, {RankListType::PassLevel});
}

void PassLevelPanel::OnHelp() {
    if (CountOf(MiscType::SeekHelpCount) >= GameConstant::GetValue(ConstantType::SeekHelpMaxCount)) {
        return AddBroadcast(TextOf(kNoCallsLeft));
    }
    const DCSceneRule* stage = CurrentRule(SceneRuleType::PassLevel);
    // With 10 waves to pass, a call is still accepted at 10 and refused from 11 on.
    if (!stage || MainPlayer()->passWaveCount() > stage->passWaveCount) return AddBroadcast(TextOf(kCannotCall));
    if (_seekHelpCD.running()) return AddBroadcast(TextOf(kCallIsOut, _seekHelpCD.secondsLeft()));

    // The wait starts only after all three refusals, so a refused press does not prolong it. The
    // count on the panel is not raised here: ShowAssitInfo reads it again when the numerical event
    // comes.
    _seekHelpCD.Start(kSecondsBetweenCalls, {this, &PassLevelPanel::UpdateSeekHelpCD});
    MainPlayer()->UpdateNumerical(NumericalType::MiscNumerical, MiscType::SeekHelpCount, stage->index);
    AddBroadcast(TextOf(kCallIsOut, kSecondsBetweenCalls));
}

void PassLevelPanel::OnChallenge() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (player->guideID() == kChallengeGuideStep) GuideManager::Inst().FinishGuide();
    const DCSceneRule* stage = CurrentRule(SceneRuleType::PassLevel);
    // The same bound as in ShowChallengeBtn, where the button appears once no waves are left. The
    // guide step above ends even if this test fails.
    if (stage && player->passWaveCount() >= stage->passWaveCount) {
        SceneManager::Inst().RequestSceneRule(SceneRuleType::PassBossLevel, stage->index, true);
    }
}

}  // namespace ombrix
