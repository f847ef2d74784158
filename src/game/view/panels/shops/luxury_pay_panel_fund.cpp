// The page that the growth fund and the investment plan share: the price, the time left to buy, and a row for each
// reward, by role level for the fund and by server day for the plan.

#include "game/player/dyn_task_manager.h"
#include "game/player/item_container.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/shops/luxury_pay_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr std::string_view kPage = "GrowthFundPanelComponent";
constexpr std::string_view kRewardRow = "InvestmentItem";
// The entry with this subtype holds the purchase itself: its terms and whether it was made. In the
// plan the subtypes of the rewards are server days, counted from kFirstDay.
constexpr Subtype kPurchase = 100;
constexpr Subtype kFirstDay = 1;
constexpr TextId kDayTitle{468};
constexpr TextId kLevelTitle{469};
constexpr TextId kServerDay{471};
constexpr TextId kTooLittleMoney{853};

// An entry without a target gives 0, which the row then shows as the level asked for.
u32 RequiredValue(const DynTaskData& activity) {
    const TaskProgress* target = activity.task()->firstProgress();
    return target ? target->maxValue : 0;
}

}  // namespace

void LuxuryPayPanel::InitGrowthFundPanel() {
    _fundPage = LoadPage(panel()["GrowthFundGroup"], kPage);
    _fundPage.OnClick("InvestmentBtn", this, [this] { OnBuyInvest(); });
}

// _isBuyInvest has to be settled before OnLastTimer, whose activity source reads it, and before
// the buy button is shown or hidden. UpdateDynTask comes here again when the purchase entry
// changes, which swaps the countdown and removes the button.
void LuxuryPayPanel::ShowGrowthFund() {
    const DynTaskPtr purchase = DynTaskManager::Inst().GetDynTask(_dynType, kPurchase);
    _isBuyInvest = purchase && purchase->task()->rewardCount != 0;
    const bool isFund = _tabType == LuxuryPayTabType::GrowthFund;
    _fundPage.Show("GrowthFundTitles", isFund).Show("InvestmentTitles", !isFund);
    ShowTitleInfo();
    ShowGrowthFundList();
    // The fund and the plan use one countdown, so the one started for the other tab, or for the
    // time before the purchase, is stopped first.
    _timeObj.Stop();
    OnLastTimer();
    _fundPage.Show("InvestmentBtn", !_isBuyInvest);
}

// Prices come from the terms of the purchase entry. Without a price the labels keep their earlier
// text. The plan also shows the first amount of its day 1 reward, and that label likewise stays as
// it was when there is none.
void LuxuryPayPanel::ShowTitleInfo() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    const auto terms = activities.GetDynTaskEx(_dynType, kPurchase);
    const ConfigCapital* price = terms ? terms->needCapitals.GetCapital(0) : nullptr;
    if (!price) return;
    if (_tabType == LuxuryPayTabType::Investment) {
        const ui::View titles = _fundPage["InvestmentTitles"];
        titles.Text("IngotsLab", price->count.value);
        const auto firstDay = activities.GetDynTaskEx(DynTaskType::InvestPlan, kFirstDay);
        if (const ConfigCapital* reward = firstDay ? firstDay->rewards.GetCapital(0) : nullptr) {
            titles.Text("BindIngotsLab", reward->count.value);
        }
    } else {
        _fundPage["GrowthFundTitles"].Text("IngotsLab", price->count.value);
    }
}

DynTaskList LuxuryPayPanel::GetInvestList() const {
    return DynTaskManager::Inst().GetSeries(DynTaskType::InvestPlan);
}

// UpdateDynTask can call this directly, without the loading step of ShowTab, hence the test for a
// page.
void LuxuryPayPanel::ShowGrowthFundList() {
    if (!_fundPage) return;
    DynTaskList rewards = _tabType == LuxuryPayTabType::Investment
                              ? GetInvestList()
                              : DynTaskManager::Inst().InitActivityList(DynTaskType::GrowthFund, /*checkReward=*/false);
    // Without rewards the rows of an earlier list go too.
    DynTaskManager::ActivityListSort(rewards);
    FillRows(_fundPage["ScrollView/Grid"], kRewardRow, rewards, [this](Row item, const DynTaskPtr& reward) {
        OmbrixParamBinder::BindParams(item, {reward});
        ShowGrowthFundItem(item, reward);
    });
    // An empty list has been used to clear the rows by now; there is just nothing to scroll back
    // to the top.
    if (rewards.empty()) return;
    if (const Ref<ui::ScrollView> list = _fundPage.Find<ui::ScrollView>("ScrollView")) list->ResetPosition();
}

// The condition line and the claim button take turns. A plan reward that is completed but outside
// its reward time keeps the line and gets no button; inside that time, and unclaimed, it loses the
// line and gets the button. A claimed one shows the claimed image instead.
void LuxuryPayPanel::ShowGrowthFundItem(Row item, const DynTaskPtr& data) {
    const bool completed = data->isCompleted();
    const bool claimed = data->isReward();
    if (data->type == DynTaskType::InvestPlan) {
        const bool inRewardTime = DynTaskManager::Inst().CheckTime(data->type, data->subtype, data, true, false);
        item.Text("Desc", TextOf(kDayTitle, data->subtype))
            .Text("ConditionLab", TextOf(kServerDay, PlayerManager::Inst().GetServerOpenDay(), data->subtype))
            .Show("ConditionLab", !(completed && inRewardTime))
            .Show("ObtainBtn", completed && !claimed && inRewardTime);
    } else {
        // The progress text takes the player's level and then the required one: at level 42 with
        // 50 required, it gets 42 and 50. Without a player the first number is 0.
        const u32 level = RequiredValue(*data);
        item.Text("Desc", TextOf(kLevelTitle, level))
            .Text("ConditionLab", TextOf(CommonText::kProgress, _player ? _player->level() : 0, level))
            .Show("ConditionLab", !completed)
            .Show("ObtainBtn", completed && !claimed);
    }
    item.Show("");
    GameHelper::ShowCapitalData(item["Rewards"], data->taskEx->rewards);
    item.Show("YiLingQuImg", completed && claimed);
    // OnReward gets nothing but the button, so the reward is bound to the button as well as to the
    // row.
    const Row button = item["ObtainBtn"];
    OmbrixParamBinder::BindParams(button, {data});
    button.OnClick(this, [button] { OnReward(button); });
}

// Nothing happens when the purchase entry or its terms are absent, or when the entry is already
// completed. The price is checked without the built-in prompt, since a shortage is answered below
// by a reminder that leads to recharging.
void LuxuryPayPanel::OnBuyInvest() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    const DynTaskPtr purchase = activities.GetDynTask(_dynType, kPurchase);
    const auto terms = activities.GetDynTaskEx(_dynType, kPurchase);
    if (!purchase || !terms || purchase->isCompleted()) return;
    if (_player && _player->itemContainer().CheckItemByList(terms->needCapitals, false)) {
        return activities.DynTaskBuy(_dynType, kPurchase, 1);
    }
    Remind({.type = ReminderType::OneButton,
            .msg = TextOf(kTooLittleMoney),
            .confirmCallback = [](const Args&) { OpenPanel(PanelEnum::PayPanel); }});
}

// The type and subtype come from the bound reward and not from _dynType, so the claim is for the
// row that was clicked. The method is static and needs no panel state.
void LuxuryPayPanel::OnReward(Ref<Node> btn) {
    if (const auto reward = OmbrixParamBinder::GetParam<DynTaskPtr>(btn, 0)) {
        DynTaskManager::Inst().DynTaskReward(reward->type, reward->subtype);
    }
}

// Both functions read the panel when they are called: the first follows _dynType and _isBuyInvest
// as they are then, and the second finds the label in the loaded page.
void LuxuryPayPanel::OnLastTimer() {
    // Before the purchase the time left to buy; after it, that of the payouts.
    _timeObj.Show(
        [this] {
            return DynTaskManager::Inst().GetDynTask(_dynType, _isBuyInvest ? DynTaskManager::kHeader : kPurchase);
        },
        [this] { return _fundPage.Find<ui::Label>("TimeLab"); });
}

}  // namespace ombrix
