/*
 * Shows the gathering's two tabs, the jigsaw and the gather tasks, and sends the claims for both.
 * The pieces are bits of one misc numerical, while the jigsaw's own claim and the tasks are
 * dynamic tasks of the same type, told apart by subtype. `ShowTab` draws the chosen tab and loads
 * its page on first use. `UpdateDynTask` redraws a tab only while it is shown, as a hidden one is
 * drawn afresh when it is chosen. The countdown starts with the jigsaw tab but writes to a label
 * on the task page.
 */
#include "game/view/panels/events/bei_ming_kun_panel.h"

#include <algorithm>

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum BeiMingKunTabType;

constexpr DynTaskType kGathering = DynTaskType::BeiMingKun;
/// The gathering's own entry, whose window is the time left.
/// The jigsaw; the gather tasks lie below it.
constexpr Subtype kJigsaw = 100;
constexpr Subtype kLastGatherTask = 99;

constexpr TextId kNoWayFromHere{239};
constexpr i32 kGoPart = 0, kClaimPart = 1, kNotYetPart = 2;
constexpr TextId kPieceMissing{510};
constexpr TextId kJigsawCaptions{511};  // gather; claim
constexpr i32 kGatherPart = 0, kClaimJigsawPart = 1;

constexpr std::string_view kProgressPattern = "({0}/{1})";
/// Room between a task's name and its progress.
constexpr float kProgressGap = 5;

constexpr ItemCellOptions kJigsawReward{.isShowName = false, .isShowCount = false, .isShowTips = true};
constexpr ItemGridOptions kTaskRewards{
    .isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true, .isShowMaterial = false};

/// Bit i is set once piece i has been gathered.
u32 Pieces() {
    return MainNumerical(NumericalType::MiscNumerical, MiscType::JigsawValue);
}

bool HasPiece(u32 pieces, i32 index) {
    // The range test must come first, since shifting a 32-bit value by 32 or more, or by a
    // negative amount, is undefined. With `pieces` 5, binary 101, pieces 0 and 2 are there and
    // piece 1 is missing.
    return index >= 0 && index < 32 && (pieces >> index & 1) != 0;
}

/// Unclaimed first, of those the complete ones; then by subtype.
bool SortsBefore(const DynTaskPtr& a, const DynTaskPtr& b) {
    // Given task 3 claimed, 5 unfinished and 7 complete, the order is 7, 5, 3: what can be claimed
    // now stands on top.
    if (a->isReward() != b->isReward()) return !a->isReward();
    if (a->isCompleted() != b->isCompleted()) return a->isCompleted();
    return a->subtype < b->subtype;
}

}  // namespace

std::optional<PanelData> BeiMingKunPanel::LinkOf(std::string_view desc) {
    if (desc.empty()) return std::nullopt;
    for (const std::string& place : StringDataParser::Cut(desc, ';')) {
        const StringDataParser::Pieces fields = StringDataParser::Cut(place, '|');
        // For "Forest;MallPanel|2" the first place is passed over because it does not end in
        // "Panel"; the second gives `MallPanel` with tab 2, provided the enum has that name.
        // Without a second field the tab is `kNoTab`.
        if (!fields[0].ends_with("Panel")) continue;
        // The text comes from the server: a name that this client does not know leads nowhere.
        const auto panel = ParseEnum<PanelEnum>(fields[0]);
        if (!panel) continue;
        const i32 tab = fields.size() > 1 ? StringExtension::ToInt32(fields[1]) : PanelData::kNoTab;
        return PanelData{.panel = *panel, .tabIndex = tab};
    }
    return std::nullopt;
}

void BeiMingKunPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    _tabType = Jigsaw;
    _dynTask = DynTaskManager::Inst().GetDynTask(kGathering, DynTaskManager::kHeader);
    // `_tabType` is set before the bar is bound to it, and `ShowTab` then draws the first tab
    // directly, because `OnChangeTab` ignores a tab that is already current.
    _tabs.Bind(panel()["Toggle"], _tabType, [this] { OnChangeTab(); });
    ShowTab();
    InitRedPoint();
    Listen<EventTypes::UpdateDynTask>(&BeiMingKunPanel::UpdateDynTask);
}

void BeiMingKunPanel::Destroy() {
    // Takes back the red dots that `InitRedPoint` added.
    RemoveRedPoint();
    _timerObj.Stop();
}

void BeiMingKunPanel::InitRedPoint() {
    const ui::View toggles = panel()["Toggle"];
    AddPromptPoint(PromptType::JiKunTab, toggles.Child(ToNumber(Jigsaw)).node(), 0, 0);
    AddPromptPoint(PromptType::JiKunTaskTab, toggles.Child(ToNumber(Task)).node(), 0, 0);
}

void BeiMingKunPanel::ShowTab() {
    panel().Show("GatherGiftGroup", _tabType == Jigsaw).Show("GatherTaskGroup", _tabType == Task);
    if (_tabType == Task) {
        ShowBeiMingKunTask();
    } else {
        ShowJigsaw();
    }
}

void BeiMingKunPanel::OnChangeTab() {
    if (_tabs.current() == _tabType) return;
    _tabType = _tabs.current();
    ShowTab();
}

void BeiMingKunPanel::InitJigsawPanel() {
    // A loaded page is kept for later shows; after a failed load the view is still empty, so the
    // next show tries again.
    if (_jigsawPage) return;
    _jigsawPage = LoadPage(panel()["GatherGiftGroup"], "BeiMingKunGiftPanelComponent");
    if (!_jigsawPage) return;
    _jigsawPage.OnClick("TaskGroup/GotoBtn", this, [this] { OnGetJigsawReward(); });
    _jigsawPage.OnClick("PerViewBtn", this, [this] { OnShowRewardTips(); });
}

void BeiMingKunPanel::InitBeiMingKunTaskPanel() {
    if (_taskPage) return;
    _taskPage = LoadPage(panel()["GatherTaskGroup"], "BeiMingKunTaskPanelComponent");
    if (_taskPage) _timeLabel = _taskPage.Find<ui::Label>("TimeLab/Label");
}

void BeiMingKunPanel::ShowJigsaw() {
    InitJigsawPanel();
    if (!_jigsawPage) return;

    const u32 pieces = Pieces();
    bool missing = false;
    ForEachRow(_jigsawPage["DebrisGrid"], [this, pieces, &missing](Row piece, int index) {
        // Greyed, a missing piece still answers a tap with where it comes from.
        GameHelper::EnableControl(piece.Find<ui::Sprite>(""), HasPiece(pieces, index));
        missing = missing || !HasPiece(pieces, index);
        OmbrixParamBinder::BindParams(piece, {index});
        piece.OnClick(this, [this](Ref<Node> node) { OnShowJigsawTips(node); });
    });
    // The hint tells how to find a missing piece, so it goes once none is missing.
    _jigsawPage.Show("Hint", missing);

    const DynTaskPtr jigsaw = DynTaskManager::Inst().GetDynTask(kGathering, kJigsaw);
    // The pieces and the hint are already drawn at this point; only the reward, the claim button
    // and the start of the countdown depend on this task.
    if (!jigsaw) return;
    const ui::View group = _jigsawPage["TaskGroup"];
    if (const ConfigCapital* reward = jigsaw->taskEx->rewards.GetCapital()) {
        GameHelper::ShowItemData(group["IconItem"], *reward, kJigsawReward);
        // Kept for `OnShowRewardTips`, which stays silent while this is 0.
        _rewardID = reward->id;
    }
    const bool claimed = jigsaw->isReward();
    group.Show("FinishImg", claimed).Show("GotoBtn", !claimed);
    if (!claimed) {
        group.Text("GotoBtn/Label",
                   TextPart(kJigsawCaptions, jigsaw->isCompleted() ? kClaimJigsawPart : kGatherPart));
    }
    // Both are passed as functions, not values: `_timeLabel` is empty until the task tab has
    // loaded its page, which may happen long after the count has started.
    _timerObj.Show([this] { return _dynTask; }, [this] { return _timeLabel; });
}

void BeiMingKunPanel::ShowBeiMingKunTask() {
    InitBeiMingKunTaskPanel();
    if (!_taskPage) return;

    DynTaskList tasks = DynTaskManager::Inst().InitActivityList(kGathering, false);
    // The jigsaw shares the dynamic task type and has its own tab, so it must not appear among the
    // tasks, nor keep an otherwise empty list alive.
    std::erase_if(tasks, [](const DynTaskPtr& activity) { return Subtype(activity->subtype) == kJigsaw; });
    // With no gather task left the whole panel closes, not just this tab.
    if (tasks.empty()) return Close();
    std::ranges::stable_sort(tasks, SortsBefore);

    const ui::View grid = _taskPage["ScrollView/Grid"];
    // A row left over from a longer list keeps no task to claim.
    FillRows(grid, "BeiMingKunTaskItem", tasks, Unbind("ObtainBtn"), &BeiMingKunPanel::ShowTaskItem);
    // The time left is already counting; the page need not wait for the next second to show it.
    if (_timerObj.running()) _timerObj.Tick();
}

void BeiMingKunPanel::ShowTaskItem(Row row, const DynTaskPtr& activity) {
    const bool complete = activity->isCompleted();
    const bool claimed = activity->isReward();
    row.Text("Lab", activity->name);

    const TaskProgress* progress = activity->task()->firstProgress();
    // Only an unfinished task shows its progress, such as "(2/5)".
    row.Text("Progress", !complete && progress ? Format(kProgressPattern, progress->curValue, progress->maxValue) : "");
    const Ref<ui::Label> name = row.Find<ui::Label>("Lab");
    const Ref<Node> shown = row["Progress"].node();
    if (name && shown) {
        const Vec3 at = name->node().localPosition();
        // Places the progress just behind the name: a name at x 10 and 80 wide puts it at 10 + 80
        // + 5 = 95. The name's text has to be set beforehand, since its width is read here.
        shown->SetLocalPosition({at.x + static_cast<float>(name->width()) + kProgressGap, at.y, at.z});
    }

    GameHelper::ShowCapitalData(row["RewardGroup"], activity->taskEx->rewards, kTaskRewards);
    // The red dot is a child of the button, so on a claimed task it disappears with the button
    // even though the task is complete.
    row.Show("FinishImg", claimed).Show("ObtainBtn", !claimed).Show("ObtainBtn/Prompt", complete);
    if (!claimed) {
        // A complete task can be claimed; an unfinished one offers the way if it has a link text,
        // and otherwise reads as not ready. Only emptiness is tested, so a text that leads to no
        // known panel still offers the way, and the tap then gets the message in `OnGetReward`.
        const i32 caption = complete ? kClaimPart : !activity->desc.empty() ? kGoPart : kNotYetPart;
        row.Text("ObtainBtn/Label", TextPart(CommonText::kClaimCaptions, caption));
    }
    OmbrixParamBinder::BindParams(row["ObtainBtn"], {activity});
    row.OnClick("ObtainBtn", &BeiMingKunPanel::OnGetReward);
}

void BeiMingKunPanel::OnShowJigsawTips(Ref<Node> piece) const {
    const i32 index = OmbrixParamBinder::GetParam<i32>(piece);
    // Pieces count from 0 in the bits but from 1 for the player, so index 0 is named as piece 1.
    if (!HasPiece(Pieces(), index)) AddBroadcast(TextOf(kPieceMissing, index + 1));
}

void BeiMingKunPanel::OnGetJigsawReward() {
    const DynTaskPtr jigsaw = DynTaskManager::Inst().GetDynTask(kGathering, kJigsaw);
    if (!jigsaw || jigsaw->isReward()) return;
    if (jigsaw->isCompleted()) return DynTaskManager::Inst().DynTaskReward(kGathering, kJigsaw);
    // Not whole yet: the tasks that bring the pieces in.
    _tabs.Select(Task);
}

void BeiMingKunPanel::OnShowRewardTips() const {
    if (_rewardID != 0) GameHelper::ShowTips(_rewardID, 1);
}

void BeiMingKunPanel::OnGetReward(Ref<Node> button) {
    const auto activity = OmbrixParamBinder::GetParam<DynTaskPtr>(button);
    if (!activity || activity->isReward()) return;
    if (activity->isCompleted()) return DynTaskManager::Inst().DynTaskReward(activity->type, activity->subtype);

    const std::optional<PanelData> link = LinkOf(activity->desc);
    // The link is settled before anything closes, so a task that leads nowhere leaves the open
    // panels as they are.
    if (!link) return AddBroadcast(TextOf(kNoWayFromHere));
    UIManager::Inst().CloseAllPanel(false);
    UIManager::Inst().SkipPanel(*link);
}

void BeiMingKunPanel::UpdateDynTask(DynTaskType type, Subtype subType) {
    if (type != kGathering) return;
    // Jigsaw and gather subtypes do not overlap: 99 redraws the task tab, 100 the jigsaw.
    if (_tabType == Task && subType <= kLastGatherTask) {
        ShowBeiMingKunTask();
    } else if (_tabType == Jigsaw && subType == kJigsaw) {
        ShowJigsaw();
    }
}

}  // namespace ombrix
