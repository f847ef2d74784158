/*
 * Drives the tournament's reward preview and the HUD of its scene. The preview picks a tab when it
 * starts, and its reward tabs fill one shared grid of rows from two config tables read in step.
 * The HUD takes the end time from the player once, redraws the seconds left on a timer and leaves
 * the scene when they run out. Its Destroy stops that timer and switches the scene's client
 * options off.
 */
#include "game/view/panels/contests/tournament_panels.h"

#include "engine/time/ombrix_time.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kScoreRank{762};
constexpr TextId kPlaceTitles{921};
constexpr TextId kTimeLeft{676};
constexpr std::string_view kRows = "ScrollView/Grid";

constexpr SaveValuesType kSceneSwitches[]{SaveValuesType::HideBoss, SaveValuesType::HidePlayer,
                                          SaveValuesType::AutoChallengeBoss, SaveValuesType::AutoRevive,
                                          SaveValuesType::AutoTroopsTask};

}  // namespace

std::string GameRankRewardPanel::ScoreBandTitle(u32 minValue, u32 maxValue) {
    // Both bounds count from 0 and the title from 1: a band of 0 to 0 is the single place 1, a
    // band of 3 to 9 reads 4-10.
    if (minValue == maxValue) return TextOf(kScoreRank, minValue + 1);
    return Format("{0}-{1}", minValue + 1, maxValue + 1);
}

void GameRankRewardPanel::OnStart(const Args& args) {
    GameRankPreviewTabType tab = GameRankPreviewTabType::ScoreRank;
    if (!args.empty()) {
        tab = GameRankPreviewTabType::RewardShow;
        _ruleType = args.Get<SceneRuleType>(0);
    }
    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, tab, [this] { ShowTab(); });
    // This rule type has no ScoreRank toggle; the grid is laid out again afterwards so that the
    // hidden one leaves no gap.
    toggles.Show("ScoreRank", _ruleType != SceneRuleType::XianDaoHui);
    if (const auto grid = toggles.Find<ui::Grid>("")) grid->Reposition();
    ShowTab();
}

void GameRankRewardPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::ArenaPanel, {AreanTabType::XianDaoHui});
}

void GameRankRewardPanel::ShowTab() {
    if (_ruleType != SceneRuleType::XianDaoHui) return;
    switch (_tabs.current()) {
        case GameRankPreviewTabType::RewardShow: return ShowRewards(DynamicDataType::XianDaoHuiReward);
        case GameRankPreviewTabType::ScoreReward: return ShowRewards(DynamicDataType::XianDaoHuiScoreReward);
        default: return;
    }
}

void GameRankRewardPanel::ShowRewards(DynamicDataType type) {
    const ui::View grid = panel()[kRows];
    int index = 0;
    for (u32 subtype = 1;; ++subtype) {
        const DCDynamic* row = DataConfigFactory::GetDynamic(type, subtype);
        const DCDynamicEx* rewards = DataConfigExtraFactory::GetDynamicEx(ToNumber(type), subtype);
        // Subtypes have to run from 1 without a gap in both tables: the first one missing from
        // either ends the list.
        if (!row || !rewards) break;
        const std::string title = _tabs.current() == GameRankPreviewTabType::RewardShow
                                      ? TextPart(kPlaceTitles, subtype)
                                      : ScoreBandTitle(row->minValue, row->maxValue);
        ReuseRow(grid, index++, "XianMoScoreRewardItem")
            .Text("TitleLab", Format("[{0}] {1}", TextColor::kNeutral, title))
            .Hide("ProgressLab")
            .Hide("Unfinished");
        GameHelper::ShowCapitalData(grid.Child(index - 1)["RewardGroup"], rewards->firstCapitals);
    }
    // The tabs share these rows, so those left over from a longer list are hidden.
    HideRowsFrom(grid, index);
    if (const auto scroll = panel().Find<ui::ScrollView>("ScrollView")) scroll->SetScrollFraction(0, 0);
}

void XianDaoHuiScenePanel::OnStart(const Args&) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !SceneManager::Inst().GetCurSceneRule()) return;
    const u32 endTime = player->xianDaoHuiNextTime();
    panel().OnClick("ExitBtn", this, [] { SceneManager::Inst().SceneQuit(); });
    // The timer first, so that a stay already over stops it and leaves the scene only once.
    _timer = Every(1000, [this, endTime] { ShowCountdown(endTime); });
    ShowCountdown(endTime);
}

void XianDaoHuiScenePanel::ShowCountdown(u32 endTime) {
    const u32 now = OmbrixTime::timestamp();
    // Tested before the subtraction below, which is unsigned and would wrap once the end has
    // passed. With an end of 1000, a time of 940 shows 60; at 1000 the timer stops and the scene
    // is left.
    if (now >= endTime) {
        panel().Hide("TimeLab");
        CancelTimer(_timer);
        SceneManager::Inst().SceneQuit();
        return;
    }
    panel().Text("TimeLab", TextOf(kTimeLeft, endTime - now));
}

void XianDaoHuiScenePanel::Destroy() {
    // The timer's callback holds this panel, so it must not outlive it.
    CancelTimer(_timer);
    for (const SaveValuesType type : kSceneSwitches) PlayerManager::Inst().SetClientValues(type, false);
}

}  // namespace ombrix
