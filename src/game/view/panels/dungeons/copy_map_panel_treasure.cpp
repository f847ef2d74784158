// The treasure map: its levels in chapters of boxes, their stars and the star rewards of each chapter.

#include "game/player/guide_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/challenge_prompts.h"
#include "game/view/panels/dungeons/copy_map_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kChapterTitle{383};
constexpr TextId kLevelTitle{384};
constexpr TextId kNoSweepPrivilege{391};
constexpr TextId kNothingToSweep{392};
constexpr TextId kLevelTooFar{393};
constexpr TextId kNoStarRewards{983};
constexpr TextId kSpecialRewardAt{396};
constexpr TextId kAutoLabels{397};  // off; counting
constexpr TextId kTreasureRules{4012};

// OnChallengeTreasure finishes this guide when the player is on it.
constexpr u32 kTreasureGuide = 132;
constexpr u32 kAutoSeconds = 10;
/// Claiming every star reward at once is for VIP levels above this.
constexpr u32 kClaimAllVip = 5;
/// The command of `ClientUseUpdate` that claims them.
constexpr u32 kClaimAllStarRewards = 5;

// Reads back the level that ShowTreasureMap bound to the box, so a box has to be bound before its
// level is asked for.
u16 LevelOf(NodeRef box) {
    return OmbrixParamBinder::GetParam<u16>(box);
}

}  // namespace

void CopyMapPanel::InitCangbaotuPanel() {
    if (_treasurePage) return;
    _treasurePage = LoadPage(panel()["TreasureMapPanelGroup"], "TreasureMapPanelComponent");
    const ui::View page = _treasurePage;
    page.OnClick("AutoTreasureBtn", this, [this] { OnOneKeyChallengeTreasure(); })
        .OnClick("TreasureBtn", this, [this] { OnChallengeTreasure(); })
        .OnClick("ObtainBtn", this, [this] { OnGetTreasureAllStarRewards(); })
        .OnClick("GetRewardVipLevel", this, [this] { OnShowRuleTips(); })
        .OnClick("LeftBtn", this, [this] { OnSelectLeftTreasure(); })
        .OnClick("RightBtn", this, [this] { OnSelectRightTreasure(); })
        .OnClick("AutoToggle", this, [this] { OnAutoChallengeTreasure(); });
    ForEachRow(page["PassGroup"],
               [this](Row box, int) { box.OnClick(this, [this, box] { OnSelectTreasureBox(box); }); });
}

// Chooses the chapter to open and starts the countdown afresh; ShowTreasureMap draws the rest.
// Moving between chapters calls ShowTreasureMap directly and so keeps the count.
void CopyMapPanel::ShowTreasurePanel() {
    InitCangbaotuPanel();
    _treasureAutoTime = kAutoSeconds;
    CancelTimer(_treasureTimer);

    // A nonzero _ruleIdx names the level to open; otherwise it is the one after the count, so a
    // count of 0 opens level 1.
    const u32 level = _ruleIdx != 0 ? _ruleIdx : Misc(MiscType::TreasureMapCount) + 1;
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::TreasureMap, level);
    // One past the last level has no rule, so the best level passed decides the chapter instead.
    // If that is missing too, the page is left undrawn.
    if (!rule) rule = DataConfigFactory::GetSceneRule(SceneRuleType::TreasureMap, Misc(MiscType::TreasureMapPassCount));
    if (!rule) return;
    _treasurePage.Show("TreasureBtn/Prompt",
                       prompt::CangBaoTa(MiscType::TreasureMapPassCount, SceneRuleType::TreasureMap));
    _curTreasureChapter = rule->chapter;
    ShowTreasureMap();
}

// Draws the chapter in _curTreasureChapter and selects a box in it. The boxes are reused from
// chapter to chapter, so each pass sets their marks, stars and bound level anew.
void CopyMapPanel::ShowTreasureMap() {
    const ui::View page = _treasurePage;
    const u32 chapter = _curTreasureChapter;
    page.Text("TreasureCount", TextOf(kChapterTitle, chapter)).Show("LeftBtn", chapter > 1);

    const u32 pass = Misc(MiscType::TreasureMapPassCount);
    // With nothing passed yet, level 1 stands in, so that there is still a chapter to compare
    // with.
    const DCSceneRule* passed = DataConfigFactory::GetSceneRule(SceneRuleType::TreasureMap, std::max(1u, pass));
    if (!passed) return;
    PlayerManager& players = PlayerManager::Inst();
    // One chapter beyond that of the best level passed may be looked at.
    page.Show("RightBtn", !players.GetTreasureMapList(chapter + 1).empty() && chapter <= passed->chapter);

    const std::vector<const DCSceneRule*> levels = players.GetTreasureMapList(chapter);
    // The mark is taken off before the handle is dropped; the same box may stand for another level
    // in the new chapter.
    if (_curSelectTreasureBox) _curSelectTreasureBox.Hide("Opt");
    _curSelectTreasureBox = {};
    const u32 target = _ruleIdx != 0 ? _ruleIdx : Misc(MiscType::TreasureMapCount) + 1;
    const ui::View boxes = page["PassGroup"];
    int index = 0;
    // Stops at the shorter of levels and boxes, leaving index at the first box without a level.
    for (; index < static_cast<int>(levels.size()); ++index) {
        const Row box = boxes.Child(index);
        if (!box) break;
        const DCSceneRule& rule = *levels[index];
        box->SetActive(true);
        box.Hide("Opt");
        // LevelOf reads this value for clicks and for the selection below.
        OmbrixParamBinder::BindParams(box, {rule.index});
        const bool today = MainNumerical(NumericalType::TreasureMapTodayEnter, rule.index) != 0;
        box.Show("FinishImg", today).Show("OpenStatus", today).Show("CloseStatus", !today);
        const u32 stars = MainNumerical(NumericalType::TreasureMapStarCount, rule.index);
        // Star j is lit when j is below the count: with 2 stars, positions 0 and 1 are lit and
        // position 2 is not.
        ForEachRow(box["StarGroup"],
                   [stars](Row star, int j) { GameHelper::EnableControl(star.node(), static_cast<u32>(j) < stars); });
        if (rule.index == target) _curSelectTreasureBox = box;
    }
    // A shorter chapter hides the boxes of the longer one before.
    HideRowsFrom(boxes, index);
    // The target may lie in another chapter, as it does after paging, and then the first box is
    // selected.
    if (!_curSelectTreasureBox) _curSelectTreasureBox = boxes.Child(0);
    _curSelectTreasureBox.Show("Opt");

    const size_t starBoxes = page["RewardGroup"]->childCount();
    bool earlier = false;
    // Both searches stop at the first chapter with something to claim. The one for later chapters
    // also ends at the first chapter without tasks, so a gap in the numbering would hide what lies
    // behind it.
    for (u32 before = 1; before < chapter && !earlier; ++before) earlier = HasStarRewardToClaim(before, starBoxes);
    bool later = false;
    TaskManager& tasks = TaskManager::Inst();
    for (u32 after = chapter + 1; !later && !tasks.GetTreasureTaskList(after).empty(); ++after) {
        later = HasStarRewardToClaim(after, SIZE_MAX);
    }
    page.Show("LeftBtn/Prompt", earlier).Show("RightBtn/Prompt", later);

    // Must come before the calls below: the level rewards are drawn for this level, and a
    // countdown that runs out challenges it.
    _curSelectTreasureLevel = LevelOf(_curSelectTreasureBox);
    page.Text("PassCount", TextOf(kLevelTitle, _curSelectTreasureLevel));
    ShowTreasurePreRewards();
    ShowTreasureStarRewards();
    ShowTreasureCurLevelRewards();
    ShowTreasureAutoChallenge();
}

// Previews the special reward ahead. The level after the best pass names, in its section, the
// level that gives the reward; a section of 0, or no next level, hides the group.
void CopyMapPanel::ShowTreasurePreRewards() {
    const ui::View group = _treasurePage["NextRewardsGroup"];
    const DCSceneRule* next =
        DataConfigFactory::GetSceneRule(SceneRuleType::TreasureMap, Misc(MiscType::TreasureMapPassCount) + 1);
    if (!next) {
        group->SetActive(false);
        return;
    }
    group->SetActive(next->section != 0);
    if (next->section == 0) return;
    if (const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::TreasureMap, next->section)) {
        // Indices start at 0, so count - 1 is the last entry: of three incomes, the one at index 2
        // is shown.
        if (const ConfigCapital* last = ex->firstPassIncomes.GetCapital(ex->firstPassIncomes.count() - 1)) {
            GameHelper::ShowItemData(group["IconItem"], *last, {.isShowName = true});
        }
    }
    group.Text("PassLevelLabel", TextOf(kSpecialRewardAt, next->section));
}

// Puts the chapter's tasks into the star boxes by position, and ties each box to the task it
// shows.
void CopyMapPanel::ShowTreasureStarRewards() {
    const TaskList& tasks = TaskManager::Inst().GetTreasureTaskList(_curTreasureChapter);
    const ui::View boxes = _treasurePage["RewardGroup"];
    const int last = static_cast<int>(boxes->childCount()) - 1;
    int index = 0;
    for (; index < static_cast<int>(tasks.size()); ++index) {
        const Row box = boxes.Child(index);
        if (!box) break;
        const TaskPtr& task = tasks[index];
        box->SetActive(true);
        box.Show("FinishImg", task->reward).Show("Prompt", task->isClaimable());
        if (const TaskProgress* progress = task->firstProgress()) {
            box.Text("NeedStarLab", progress->maxValue);
            // The bar follows the task in the last box alone. The cast keeps the fraction, so 12
            // of 30 gives 0.4 rather than 0; a maximum of 0 is skipped to avoid the division.
            if (index == last && progress->maxValue != 0) {
                _treasurePage.Progress("Slider", static_cast<float>(progress->curValue) / progress->maxValue);
            }
        }
        // The task pointer is captured by value, so the handler does not depend on the reference
        // into the list, which ends with this call.
        box.OnClick(this, [this, task] { OnOpenRewardPanel(task); });
    }
    // Those that the chapter lacks would open another chapter's reward.
    HideRowsFrom(boxes, index);
}

// First-pass rewards count as taken once the best pass reaches the level, daily ones once the
// level was entered today. Without config the previous rewards stay in place.
void CopyMapPanel::ShowTreasureCurLevelRewards() {
    const DCSceneRuleEx* ex =
        DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::TreasureMap, _curSelectTreasureLevel);
    if (!ex) return;
    const ui::View page = _treasurePage;
    GameHelper::ShowCapitalData(page["FirstRewards/Grid"], ex->firstPassIncomes);
    GameHelper::ShowCapitalData(page["Rewards/Grid"], ex->rapidIncomes);
    page.Show("FirstRewards/Finish", Misc(MiscType::TreasureMapPassCount) >= _curSelectTreasureLevel)
        .Show("Rewards/Finish", MainNumerical(NumericalType::TreasureMapTodayEnter, _curSelectTreasureLevel) != 0);
}

void CopyMapPanel::OnSelectTreasureBox(Row box) {
    // The box already selected is ignored, which spares the redraw.
    if (LevelOf(box) == _curSelectTreasureLevel) return;
    SelectTreasureBox(box);
}

// Leaves the countdown alone. OnChallengeTreasure reads the level when it is called, so a
// countdown already running goes to the newly chosen level.
void CopyMapPanel::SelectTreasureBox(Row box) {
    _curSelectTreasureLevel = LevelOf(box);
    _treasurePage.Text("PassCount", TextOf(kLevelTitle, _curSelectTreasureLevel));
    // The old box loses its mark before the handle is overwritten; afterwards nothing here could
    // reach it.
    if (_curSelectTreasureBox) _curSelectTreasureBox.Hide("Opt");
    _curSelectTreasureBox = box;
    box.Show("Opt");
    ShowTreasureCurLevelRewards();
}

void CopyMapPanel::OnChallengeTreasure() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // The level right after the best pass is allowed: with 7 passed, 8 goes through and 9 gets the
    // message.
    if (Misc(MiscType::TreasureMapPassCount) + 1 < _curSelectTreasureLevel) return AddBroadcast(TextOf(kLevelTooFar));
    if (player->guideID() == kTreasureGuide) GuideManager::Inst().FinishGuide();
    SceneManager::Inst().RequestSceneRule(SceneRuleType::TreasureMap, _curSelectTreasureLevel, true);
}

void CopyMapPanel::OnSelectLeftTreasure() {
    // Chapters start at 1, and the counter is unsigned, so it must not be lowered past that.
    if (_curTreasureChapter <= 1) return;
    --_curTreasureChapter;
    ShowTreasureMap();
}

void CopyMapPanel::OnSelectRightTreasure() {
    // This checks just that the next chapter has levels. The limit by progress is applied in
    // ShowTreasureMap, which hides the button.
    if (PlayerManager::Inst().GetTreasureMapList(_curTreasureChapter + 1).empty()) return;
    ++_curTreasureChapter;
    ShowTreasureMap();
}

void CopyMapPanel::OnOneKeyChallengeTreasure() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // A privilege of 0 means that sweeping is not open at this VIP level; the message names the
    // next level from the privilege table.
    if (PlayerManager::GetVipPrivilege(PrivilegeType::TreasureMapRapid, player->vipLevel()) == 0) {
        return AddBroadcast(
            TextOf(kNoSweepPrivilege, PlayerManager::Inst().GetNextPrivilegeLevel(PrivilegeType::TreasureMapRapid)));
    }
    const u32 pass = Misc(MiscType::TreasureMapPassCount);
    // Looks for a passed level not yet entered today, and one is enough. With 3 passed and levels
    // 1 and 2 entered, level 3 triggers the request, which does not carry the level found.
    for (u32 level = 1; level <= pass; ++level) {
        if (MainNumerical(NumericalType::TreasureMapTodayEnter, level) == 0) {
            return SceneManager::Inst().RequestRapid(SceneRuleType::TreasureMap, 0);
        }
    }
    AddBroadcast(TextOf(kNothingToSweep));
}

void CopyMapPanel::OnGetTreasureAllStarRewards() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (player->vipLevel() <= kClaimAllVip) return AddBroadcast(TextOf(CommonText::kVipTooLow));
    // Checked before the command goes out, so that a player with nothing to claim gets a message
    // instead.
    if (!IsCompletRewardBox()) return AddBroadcast(TextOf(kNoStarRewards));
    player->UpdateNumerical(NumericalType::ClientUseUpdate, kClaimAllStarRewards, 0);
}

void CopyMapPanel::OnGetTreasureStarReward(Ref<Node> control) {
    // The star boxes open the reward preview, which claims; the level alone is no reward.
    [[maybe_unused]] const u16 level = LevelOf(control);
}

// Walks the chapters from 1 to the first one without tasks. SIZE_MAX lifts the limit by boxes, so
// tasks that have no box on the page count too.
bool CopyMapPanel::IsCompletRewardBox() {
    TaskManager& tasks = TaskManager::Inst();
    for (u32 chapter = 1; !tasks.GetTreasureTaskList(chapter).empty(); ++chapter) {
        if (HasStarRewardToClaim(chapter, SIZE_MAX)) return true;
    }
    return false;
}

// Looks at no more than the given number of tasks and skips null ones; a chapter without tasks
// gives false.
bool CopyMapPanel::HasStarRewardToClaim(u32 chapter, size_t boxes) {
    const TaskList& tasks = TaskManager::Inst().GetTreasureTaskList(chapter);
    for (size_t i = 0; i < tasks.size() && i < boxes; ++i) {
        if (tasks[i] && tasks[i]->isClaimable()) return true;
    }
    return false;
}

void CopyMapPanel::ShowTreasureAutoChallenge() {
    // ShowTreasureMap comes through here on each redraw, so the pending step is cancelled before
    // another can start.
    CancelTimer(_treasureTimer);
    const bool on = PlayerManager::Inst().GetSceneAutoChallenge(SceneRuleType::TreasureMap);
    _treasurePage.Show("AutoToggle/Select", on);
    if (on) {
        ShowTreasureAutoTime();
    } else {
        _treasurePage.Text("TreasureLab", TextPart(kAutoLabels, 0));
    }
}

void CopyMapPanel::ShowTreasureAutoTime() {
    // The 1 picks the counting text, which is the second part of this file's labels. The method
    // passes itself as the next step and the challenge as what follows at the end.
    StepAutoChallenge(_treasureTimer, _treasureAutoTime, _treasurePage.Optional("TreasureLab"), kAutoLabels, 1,
                      &CopyMapPanel::ShowTreasureAutoTime, &CopyMapPanel::OnChallengeTreasure);
}

// The stored flag is what gets flipped; the mark and the label are then drawn from it.
void CopyMapPanel::OnAutoChallengeTreasure() {
    PlayerManager& players = PlayerManager::Inst();
    players.SetSceneAutoChallenge(SceneRuleType::TreasureMap,
                                  !players.GetSceneAutoChallenge(SceneRuleType::TreasureMap));
    ShowTreasureAutoChallenge();
}

void CopyMapPanel::OnShowRuleTips() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kTreasureRules)});
}

}  // namespace ombrix
