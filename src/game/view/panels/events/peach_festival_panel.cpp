/*
 * Runs a festival of three tabs, watering, peach rewards and exchange, in either of two editions.
 * OnStart turns the edition into three activity types, and the rest of the panel looks its data up
 * through them. ShowTab fills the chosen page, while the event handlers refresh the parts whose
 * activities or counters changed. Rows carry only an activity's type and subtype on their buttons,
 * and a tap looks the activity up again, so a row drawn earlier does not act on an outdated
 * object.
 */
#include "game/view/panels/events/peach_festival_panel.h"

#include <algorithm>

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/events/activation_treasure.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum PeachTapType;

// Parts of the claim, go and not-yet text; the middle part, 1, is not used here.
constexpr int kClaimPart = 0;
constexpr int kNotYetPart = 2;

/// The picking type's header activity names the kinds of peach; its progress activity holds the tree's full growth.
constexpr Subtype kProgress = 100;
/// The tree's growth is kept under the first edition's draw type in both editions.
constexpr Subtype kGrowth = ToNumber(DynTaskType::PeachWaterTreasure);

/// The draw of the watering page: its kind and its ui-config rows.
constexpr MiscType kPicks = MiscType::PeentoTreasure;
constexpr u16 kPickConfig = 128;

// Places of the equal sign and the rewards in an exchange row. With three needed items the sign
// moves from x = -68 to 62 and the rewards from 0 to 127, which makes room for the third.
constexpr Vec3 kEqualAt{-68, -12, 0};
constexpr Vec3 kEqualAtThree{62, -12, 0};
constexpr Vec3 kRewardsAt{0, -12, 0};
constexpr Vec3 kRewardsAtThree{127, -12, 0};
constexpr int kWideNeeds = 3;

constexpr ItemGridOptions kRewardCells{.isShowCount = true, .isShowTips = true};
constexpr ItemGridOptions kNeedCells{.isShowCount = true, .isShowTips = true, .isShowMaterial = true};

/// The activity that a button was bound with; null once it is gone or when the row holds none.
DynTaskPtr BoundActivity(Ref<Node> button) {
    const Args* params = OmbrixParamBinder::GetParams(button);
    // The order is type, then subtype, as ShowPeachData and ShowExchangeData bind them.
    if (!params || params->size() < 2) return nullptr;
    return DynTaskManager::Inst().GetDynTask(params->Get<DynTaskType>(0), params->Get<u32>(1));
}

}  // namespace

// Fills the task's description with the current value of its personal target. Should several
// targets be of that type, the last one counts; a target without progress, or no such target,
// gives 0.
std::string PeachActivationPanel::TaskDesc(const DynTaskData& task) {
    u32 count = 0;
    for (const auto& [key, target] : task.taskEx->targets) {
        // A target's key holds its type in the top byte.
        if (key >> 24 != ToNumber(TaskTargetType::PersonalDynValue)) continue;
        const TaskProgress* progress = task.task()->progress().Find(key);
        count = progress ? progress->curValue : 0;
    }
    return Format(task.desc, count);
}

std::string PeachActivationPanel::ExchangeDesc(const DynTaskData& exchange) {
    // Signed 64-bit arithmetic lets the difference go below zero instead of wrapping. With a
    // maximum of 3 and 5 already taken it is -2, which is then shown as 0.
    const i64 left = i64{exchange.maxCount} - i64{exchange.task()->rewardCount};
    return Format(exchange.desc, std::max<i64>(left, 0));
}

void PeachActivationPanel::OnStart(const Args& args) {
    // Anything other than the watering edition is taken as the picking edition; without an
    // argument it is watering.
    _peachType = args.Get(0, PeachType::Watering) == PeachType::Watering ? PeachType::Watering : PeachType::PeachPick;
    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, Watering, [this] { ShowTab(); });
    const bool first = _peachType == PeachType::Watering;
    // These three must be set before the first ShowTab, since the pages read their activities
    // through them.
    _curTreasureType = first ? DynTaskType::PeachWaterTreasure : DynTaskType::PeachTreasure;
    _curRewardType = first ? DynTaskType::SaucerPeachWater : DynTaskType::SaucerPeachReward;
    _curExChangeType = first ? DynTaskType::PeachWarterExchange : DynTaskType::PeachExchange;
    AddPromptPoint(PromptType::Watering, toggles.Child(0), 0, 0);
    AddPromptPoint(PromptType::SaucerPeach, toggles.Child(1), 0, 0);
    AddPromptPoint(PromptType::PeachExchange, toggles.Child(2), 0, 0);
    ShowTab();
    Listen<EventTypes::UpdateNumerical>(&PeachActivationPanel::UpdateNumerical);
    Listen<EventTypes::UpdateDynTask>(&PeachActivationPanel::UpdateDynTask);
    // A new day redraws whichever tab is open.
    Listen<EventTypes::AcrossDay>([this] { ShowTab(); });
}

void PeachActivationPanel::Destroy() {
    RemoveRedPoint();
}

void PeachActivationPanel::ShowTab() {
    const PeachTapType tab = _tabs.current();
    // The page names stand in the order of the tabs.
    _tabs.ShowPage(panel(), {"WateringGroup", "SaucerPeachGroup", "ExchangeGroup"});
    panel().Show("TitleBg", tab != Exchange);
    switch (tab) {
        case Watering: ShowWatering(); break;
        case SaucerPeach:
            if (const Ref<PlayerUnit> player = MainPlayer()) {
                player->UpdateNumerical(NumericalType::DynTaskNumerical, ToNumber(_curTreasureType), 0);
            }
            InitPeach();
            ShowPeach();
            break;
        case Exchange: ShowExchange(); break;
    }
}

void PeachActivationPanel::ShowWatering() {
    // The page is loaded once, but its component is set up again at each visit with the edition's
    // draw type.
    if (!_waterPanel) _waterPanel = LoadPage(panel()["WateringGroup"], "PeachPickPanelComopnent");
    if (const auto page = _waterPanel.Find<ActivationTreasureComponent>("")) {
        page->Init(kPicks, kPickConfig, _curTreasureType, ConstantType::PanTaoFreeCount, 0);
    }
}

// Names the kinds of peach from the header activity and binds their tabs. Without a header the
// tabs are left as they are, and ShowPeach goes on with the kind already held.
void PeachActivationPanel::InitPeach() {
    const DynTaskPtr header = DynTaskManager::Inst().GetDynTask(_curRewardType, DynTaskManager::kHeader);
    if (!header) return;
    const std::vector<std::string> kinds = StringDataParser::Cut(header->desc, ';');
    const ui::View tabs = panel()["SaucerPeachGroup/PeachToggles"];
    _peachTabs.Bind(tabs, _peachTaptype, [this] {
        _peachTaptype = _peachTabs.current();
        ShowPeach();
    }, 1);
    ForEachRow(tabs, [&kinds](Row tab, int index) {
        // With two names and three tabs, the third tab falls in here.
        if (index >= Count(kinds)) return;  // the tab keeps its own caption
        tab.Text("Label", Format("[003f54]{0}", kinds[index])).Text("SelectLabel", Format("[751600]{0}", kinds[index]));
    });
}

void PeachActivationPanel::ShowPeach() {
    const ui::View grid = panel()["SaucerPeachGroup/TaskScrollView/Grid"];
    DynTaskList tasks = DynTaskManager::Inst().InitActivityList(_curRewardType, false);
    // This test comes before the filter on purpose of its result: no activities at all leaves the
    // rows and the bar untouched, while a kind that merely has no tasks goes on to empty the list.
    if (tasks.empty()) return;  // the rows keep what they showed
    std::erase_if(tasks, [this](const DynTaskPtr& task) {
        // A task's `icon` text holds the number of its kind. Null entries go too, so ShowPeachData
        // can use its task unchecked.
        return !task || StringExtension::ToUInt32(task->icon) != _peachTaptype;
    });
    // Rows left from a kind with more tasks go, and take no tap.
    FillRows(grid, "PeachTaskItem", tasks, Unbind("ObtainBtn"),
             [this](Row row, const DynTaskPtr& task) { ShowPeachData(row, task); });
    ShowSliderValue();
}

// Draws one of three states. A claimed task shows the finish image and no button, a completed one
// the claim caption with a red point, and any other the not-yet caption without the point.
void PeachActivationPanel::ShowPeachData(Row row, const DynTaskPtr& task) {
    GameHelper::ShowCapitalData(row["RewardGroup"], task->taskEx->rewards, kRewardCells);
    const bool claimed = task->isReward();
    row.Text("ObtainBtn/Label", TextPart(CommonText::kClaimGoNotYet, task->isCompleted() ? kClaimPart : kNotYetPart))
        .Show("ObtainBtn/RedPoint", task->isCompleted() && !claimed)
        .Show("FinishImg", claimed)
        .Show("ObtainBtn", !claimed)
        .Text("DescLab", TaskDesc(*task));
    OmbrixParamBinder::BindParams(row["ObtainBtn"], {task->type, task->subtype});
    row.OnClick("ObtainBtn", this, [this](Ref<Node> button) { OnObtain(button); });
}

void PeachActivationPanel::OnObtain(Ref<Node> button) {
    const DynTaskPtr task = BoundActivity(button);
    const Ref<PlayerUnit> player = MainPlayer();
    // No request is sent when the activity is gone or the player does not meet its listed needs.
    if (!task || !player || !player->itemContainer().CheckItemByList(task->taskEx->needNumerial, false)) return;
    DynTaskManager::Inst().DynTaskReward(task->type, task->subtype);
}

void PeachActivationPanel::ShowSliderValue() {
    const DynTaskPtr progress = DynTaskManager::Inst().GetDynTask(_curRewardType, kProgress);
    if (!progress) return;
    const TaskProgress* first = progress->task()->firstProgress();
    // The full growth is the maximum of the progress activity's first entry; without one it is 0,
    // and the bar then stays empty instead of dividing by zero. A growth of 30 out of 120 fills
    // 0.25 of the bar and reads "30/120".
    const u32 max = first ? first->maxValue : 0;
    const u32 cur = MainNumerical(NumericalType::DynTaskNumerical, kGrowth);
    const ui::View bar = panel()["SaucerPeachGroup/PeachSlider"];
    bar.Progress("", max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.f)
        .Text("Label", Format("{0}/{1}", cur, max));
}

void PeachActivationPanel::ShowExchange() {
    const ui::View grid = panel()["ExchangeGroup/ExchangeScrollView/Grid"];
    DynTaskList exchanges = DynTaskManager::Inst().InitActivityList(_curExChangeType, false);
    // Nulls go before the sort and the rows, which both work on the entries.
    std::erase(exchanges, nullptr);
    if (exchanges.empty()) return;  // the rows keep what they showed
    DynTaskManager::ActivityListSort(exchanges);
    FillRows(grid, "PeachExChangeItem", exchanges, Unbind("ExchangeBtn"),
             [this](Row row, const DynTaskPtr& exchange) { ShowExchangeData(row, exchange); });
}

void PeachActivationPanel::ShowExchangeData(Row row, const DynTaskPtr& exchange) {
    const OmbrixDataFunc& needs = exchange->taskEx->needCapitals;
    GameHelper::ShowCapitalData(row["NeedGroup"], needs, kNeedCells);
    GameHelper::ShowCapitalData(row["RewardGroup"], exchange->taskEx->rewards, kRewardCells);
    const int needCount = Count(needs.capitals());
    // Plus signs stand between the needed items, one fewer than the items: three items show the
    // signs at 0 and 1 and hide the one at 2.
    ForEachRow(row["PlusGroup"], [needCount](Row plus, int index) { plus->SetActive(index + 1 < needCount); });
    // Only exactly three items use the wide layout. Both positions are set each time, because a
    // reused row may still have those of another exchange.
    const bool wide = needCount == kWideNeeds;
    row["EqualIcon"]->SetLocalPosition(wide ? kEqualAtThree : kEqualAt);
    row["RewardGroup"]->SetLocalPosition(wide ? kRewardsAtThree : kRewardsAt);
    row.Text("CountLab", ExchangeDesc(*exchange));
    OmbrixParamBinder::BindParams(row["ExchangeBtn"], {exchange->type, exchange->subtype});
    row.OnClick("ExchangeBtn", this, [this](Ref<Node> button) { OnExchange(button); });
}

void PeachActivationPanel::OnExchange(Ref<Node> button) {
    if (const DynTaskPtr exchange = BoundActivity(button)) {
        // Each tap asks for a single exchange.
        DynTaskManager::Inst().DynTaskBuy(exchange->type, exchange->subtype, 1);
    }
}

void PeachActivationPanel::UpdateNumerical(NumericalType type, Subtype) {
    // The subtype is not looked at, so any activity counter redraws the bar, the tree's growth
    // among them.
    if (type == NumericalType::DynTaskNumerical) ShowSliderValue();
}

// A change in the progress activity touches just the bar; other reward changes redraw the task
// list. Both are skipped while another tab is open, as ShowTab fills the page on entry. The
// exchange list is redrawn whichever tab is open.
void PeachActivationPanel::UpdateDynTask(DynTaskType type, Subtype subType) {
    if (type == _curRewardType && _tabs.current() == SaucerPeach) {
        if (subType == kProgress) return ShowSliderValue();
        ShowPeach();
    }
    if (type == _curExChangeType) ShowExchange();
}

}  // namespace ombrix
