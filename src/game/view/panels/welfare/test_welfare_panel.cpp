/*
 * Lists the gift activities of one tab, login or online time, and sends the claims made from its
 * rows. ShowTab turns the selected tab into `_dynTaskType`, which decides both what ShowGiftPanel
 * lists and which update events redraw it. Each row's button carries the type and subtype of its
 * activity, and GetReward looks the activity up again from them on a click.
 */
#include "game/view/panels/welfare/test_welfare_panel.h"

#include <algorithm>
#include <array>

#include "game/player/dyn_task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr int kClaimPart = 0;
constexpr int kNotYetPart = 2;
constexpr TextId kTimeOnline{889};

// In the order of the toggles, since OnStart pairs them by index; a toggle beyond the list gets no
// dot.
constexpr std::array kTabDots{PromptType::TextLogin, PromptType::TextOnLine};

/// The activity that a claim button was bound with; null once it is gone.
DynTaskPtr BoundActivity(Ref<Node> button) {
    const Args* params = OmbrixParamBinder::GetParams(button);
    // Two values are needed, type first and then subtype, in the order ShowGiftItem binds them.
    if (!params || params->size() < 2) return nullptr;
    return DynTaskManager::Inst().GetDynTask(DynTaskType{params->Get<u16>(0)}, params->Get<u32>(1));
}

}  // namespace

void TestWelfarePanel::OnStart(const Args& args) {
    const ui::View toggles = panel()["Toggles/Grid"];
    _tabs.Bind(toggles, args.Get(0, TextTabType::Login), [this] { ShowTab(); });
    ShowTab();
    ForEachRow(toggles, [this](Row tab, int index) {
        if (index < Count(kTabDots)) AddPromptPoint(kTabDots.at(index), tab, 0, 0);
    });
    Listen<EventTypes::UpdateDynTask>(&TestWelfarePanel::UpdateDynTask);
}

void TestWelfarePanel::Destroy() {
    RemoveRedPoint();
}

void TestWelfarePanel::ShowTab() {
    const TextTabType tab = _tabs.current();
    panel().Show("LabTime", tab == TextTabType::OnLine);
    std::string_view title;
    switch (tab) {
        case TextTabType::OnLine:
            _dynTaskType = DynTaskType::TextOnLineGift;
            title = "textbanner2";
            break;
        case TextTabType::Login:
            _dynTaskType = DynTaskType::TextLoginGift;
            title = "textbanner1";
            break;
        // Another tab value leaves the title and the list as they were.
        default: return;
    }
    ShowTexture(panel()["TitleBg"], title, PanelEnum::TestWelfarePanel);
    ShowGiftPanel();
}

void TestWelfarePanel::ShowGiftPanel() {
    panel().Find<ui::ScrollView>("GiftGroup/ScrollView")->ResetPosition();
    const ui::View grid = panel()["GiftGroup/ScrollView/Grid"];
    DynTaskList list = DynTaskManager::Inst().InitActivityList(_dynTaskType, /*checkReward=*/false);
    DynTaskManager::ActivityListSort(list);
    // ShowGiftItem uses its activity without a null check, so the empty entries have to go before
    // the rows are filled.
    std::erase(list, nullptr);
    // A tab without running activities would otherwise keep the other tab's rows, claims and all.
    FillRows(grid, "WelfareLevelGiftItem", list, Unbind("ObtainBtn"),
             [this](Row row, const DynTaskPtr& activity) { ShowGiftItem(row, activity); });
    if (list.empty()) return;
    // Must come after FillRows, because drawing the rows is what raises `_curTime`.
    panel().Text("LabTime", TextOf(kTimeOnline, GameHelper::GetDateStr(_curTime, DurationStyle::HourWords)));
}

void TestWelfarePanel::ShowGiftItem(Row row, const DynTaskPtr& activity) {
    // Keeps the largest progress seen over all rows: values of 600 and 900 leave 900.
    for (const auto& [key, progress] : activity->task()->progress()) _curTime = std::max(_curTime, progress.curValue);

    const bool claimed = activity->isReward();
    row.Show("ObtainBtn", !claimed).Show("Condition", false).Show("FinishImg", claimed);
    GameHelper::ShowCapitalData(row["RewardGroup"], activity->taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true});
    // The button of an unfinished gift stays visible with the not-yet text; GetReward ignores
    // clicks on it.
    row.Text("Lab", activity->name)
        .Text("ObtainBtn/Label",
              TextPart(CommonText::kClaimGoNotYet, activity->isCompleted() ? kClaimPart : kNotYetPart));
    OmbrixParamBinder::BindParams(row["ObtainBtn"], {ToNumber(activity->type), activity->subtype});
    row.OnClick("ObtainBtn", this, &TestWelfarePanel::GetReward);
}

void TestWelfarePanel::GetReward(Ref<Node> button) {
    const DynTaskPtr activity = BoundActivity(button);
    // Completion is checked at the click, on the activity as it is then, not as it was when the
    // row was drawn.
    if (activity && activity->isCompleted()) DynTaskManager::Inst().DynTaskReward(activity->type, activity->subtype);
}

void TestWelfarePanel::UpdateDynTask(DynTaskType type, Subtype) {
    // Updates of the other tab's type can be skipped, as ShowTab rebuilds the list on a switch.
    if (type == _dynTaskType) ShowGiftPanel();
}

}  // namespace ombrix
