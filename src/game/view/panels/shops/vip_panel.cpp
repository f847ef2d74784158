/*
 * Shows one VIP level at a time, the page held in _curVipLv, and lets the player claim its reward
 * or buy its gift. ShowVipPrivileges redraws the whole page and ends in ShowVipReward, which
 * redraws just the selected tab. That tab's drawing stores the page's task or goods, and OnReceive
 * acts on the stored one. Rewards come from the achievement task list and gifts from the gift
 * shop, whose list may arrive later than the window opens.
 */
#include "game/view/panels/shops/vip_panel.h"

#include <algorithm>

#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/prompts/reward_prompts.h"
#include "game/view/panels/shops/vip_progress.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kVipTexts{185};
// Parts 0 and 1 label the button on the reward and the gift tab; parts 2 and 3 label the finished
// mark in the same order.
constexpr TextId kClaimOrBuy{437};
constexpr int kRewardTitle = 2;
constexpr int kGiftTitle = 3;
constexpr int kPageTitle = 4;
/// The highest page before the player's own VIP row says otherwise.
constexpr u32 kDefaultMaxLevel = 20;

const DCVip* VipRow(i32 level) {
    // Levels go as 8-bit values, so the one below 0 is 255, which has no row.
    return DataConfigFactory::GetVip(ToNumber(NumericalType::VIPLevel), static_cast<u8>(level));
}

// The order of this list matters: OnStart and the arrow prompts turn a position into a level, so
// position 0 has to be the task of level 1.
const TaskList& RewardTasks() {
    return TaskManager::Inst().GetTaskList(TaskType::Achievement, TaskSubType::VipReward);
}

/// The level that a task rewards.
i32 LevelOf(const TaskData& task) {
    // A task without a config row gives -1, which matches no page.
    return task.taskCfg() ? task.taskCfg()->tabIdx : -1;
}

/// The gift shop's goods in ascending id; empty while the list has not come.
GoodsList Gifts() {
    const MallData* shop = MallManager::Inst().GetMallData(ToNumber(MallID::VIPGift));
    if (!shop) return {};
    GoodsList goods = MallManager::Inst().GetGoodsList(shop->tabType());
    // With two gifts for the same level, this order makes ShowVipGift pick the one with the lower
    // id.
    std::ranges::sort(goods, {}, [](const GoodsPtr& gift) { return gift->id(); });
    return goods;
}

/// The level whose gift a goods is: the VIP level that it asks for.
i64 GiftLevel(const GoodsData& gift) {
    const DCMallGoodsEx* terms = gift.mallGoodsCfgEx();
    const ConfigCapital* need = terms ? terms->needNumerical.GetCapital(0) : nullptr;
    // A gift that asks for no VIP level gives -1, which keeps it off the pages and out of the
    // prompts.
    return need ? i64{need->count.value} : -1;
}

}  // namespace

void VipPanel::Describe(ClassBuilder<VipPanel> type) {
    OmbrixUIPanel::Describe(type);
    // No click is attached in code here: the methods are reached by these names, so changing one
    // cuts off whatever calls it by the old name.
    type.Handler("OnNextVipLv", &VipPanel::OnNextVipLv)
        .Handler("OnLastVipLv", &VipPanel::OnLastVipLv)
        .Handler("OnReceive", &VipPanel::OnReceive)
        .Handler("OnOpenPayPanel", &VipPanel::OnOpenPayPanel);
}

void VipPanel::OnStart(const Args&) {
    _player = MainPlayer();
    if (!_player) return;
    _checkMaxLevel = kDefaultMaxLevel;
    _tabs.Bind(panel()["TogglesGroup"], VIPTabType::Privilege, [this] { ShowVipReward(); });

    const TaskList& tasks = RewardTasks();
    if (tasks.empty()) return;
    const auto claimable = std::ranges::find_if(tasks, [](const TaskPtr& task) { return task->isClaimable(); });
    // Positions start at 0 and levels at 1: if the third task is the first claimable one, the page
    // is 2 + 1 = 3. With nothing to claim the window opens on the player's own level.
    _curVipLv = claimable != tasks.end() ? static_cast<i32>(claimable - tasks.begin()) + 1
                                         : static_cast<i32>(_player->vipLevel());
    // Goes before the page is drawn, because it sets the highest level that the next button is
    // checked against.
    ShowVipInfo();
    ShowVipPrivileges();
    Listen<EventTypes::SuccessTaskReward>(&VipPanel::SuccessTaskReward);
    Listen<EventTypes::BuyGoods>(&VipPanel::BuyGoodsSuccess);
}

void VipPanel::ShowVipInfo() {
    ShowVipProgress(panel(), {"VipLvLab", "VipNextLab", "VipSlider", "VipValueLab"}, *_player);
    // Without a row for the player's level the limit stays at the default set in OnStart.
    if (const DCVip* own = VipRow(static_cast<i32>(_player->vipLevel()))) _checkMaxLevel = own->showLevel;
}

void VipPanel::ShowVipPrivileges() {
    panel()
        .Show("VipNextBtn", std::cmp_less(_curVipLv, _checkMaxLevel) && VipRow(_curVipLv + 1))
        .Show("VipLastBtn", VipRow(_curVipLv - 1) != nullptr);
    const DCVip* row = VipRow(_curVipLv);
    if (!row) return;
    panel()
        .Text("VipPrivilegeTitle", TextPart(kVipTexts, kPageTitle, _curVipLv))
        .Text("ScrollView/Label", row->desc)
        .Show("VipNextBtn/Prompt", RightPrompt())
        .Show("VipLastBtn/Prompt", LeftPrompt());
    ShowVipReward();
}

void VipPanel::ShowVipReward() {
    const bool isGift = _tabs.current() == VIPTabType::Gift;
    panel().Show("RewardGroup", !isGift).Show("GiftGroup", isGift);
    if (isGift) {
        ShowVipGift();
    } else {
        ShowPrivilegeReward();
    }
    // Claim or buy, claimed or sold out.
    panel()
        .Text("ReceiveBtn/Label", TextPart(kClaimOrBuy, isGift ? 1 : 0))
        .Text("Finish/Label", TextPart(kClaimOrBuy, isGift ? 3 : 2));
    const ui::View tabs = panel()["TogglesGroup"];
    tabs.Child(0).Show("Prompt", prompt::VipPrivileges(_curVipLv));
    tabs.Child(1).Show("Prompt", prompt::VipGift(_curVipLv));
}

void VipPanel::ShowPrivilegeReward() {
    const ui::View group = panel()["RewardGroup"];
    group.Text("VipLv", TextPart(kVipTexts, kRewardTitle, _curVipLv));
    const TaskList& tasks = RewardTasks();
    if (tasks.empty()) return;
    // A level without a reward of its own shows none, rather than the last one and its button.
    const auto own = std::ranges::find_if(tasks, [this](const TaskPtr& task) { return LevelOf(*task) == _curVipLv; });
    // Cleared when the level has no task, so that OnReceive cannot claim the reward of the page
    // shown before.
    _curTask = own != tasks.end() ? *own : nullptr;
    if (!_curTask) {
        ClearRows(group["Grid"]);
        panel().Hide("ReceiveBtn").Hide("Finish");
        return;
    }
    if (const DCTaskEx* terms = _curTask->taskCfgEx()) {
        GameHelper::ShowCapitalData(group["Grid"], terms->rewards, {.isShowName = false});
    } else {
        ClearRows(group["Grid"]);
    }
    // A task that is neither claimable nor rewarded shows neither the button nor the finished
    // mark.
    panel().Show("ReceiveBtn", _curTask->isClaimable()).Show("Finish", _curTask->reward);
}

void VipPanel::ShowVipGift() {
    const ui::View group = panel()["GiftGroup"];
    group.Text("VipLv", TextPart(kVipTexts, kGiftTitle, _curVipLv));
    // A level without a gift of its own shows none, rather than the last one with its prices and button, nor the
    // reward tab's button; so does every level while the gift shop's list has not come.
    const GoodsList gifts = Gifts();
    const auto own =
        std::ranges::find_if(gifts, [this](const GoodsPtr& gift) { return GiftLevel(*gift) == _curVipLv; });
    _curGoods = own != gifts.end() ? *own : nullptr;
    const ConfigCapital* original = _curGoods ? _curGoods->originalPrice() : nullptr;
    const ConfigCapital* discount = _curGoods ? _curGoods->discountPrice() : nullptr;
    // A missing price empties its line; otherwise the price of the previous page would stay in
    // view.
    const auto showPrice = [&group](std::string_view price, const ConfigCapital* capital) {
        const ui::View line = group[price];
        line.Show("Icon", capital != nullptr);
        if (capital) {
            ShowCost(line["Icon"], line["Price"], *capital);
        } else {
            line.Text("Price", "");
        }
    };
    showPrice("OriginPrice", original);
    showPrice("DiscountPrice", discount);
    if (!_curGoods) {
        ClearRows(group["Grid"]);
        panel().Hide("ReceiveBtn").Hide("Finish");
        return;
    }
    if (const DCMallGoodsEx* terms = _curGoods->mallGoodsCfgEx()) {
        GameHelper::ShowCapitalData(group["Grid"], terms->income, {.isShowName = false});
    }
    const u32 bought = _curGoods->buyCount();
    const u32 most = _curGoods->maxBuyCount();
    panel()
        .Show("ReceiveBtn", bought < most && std::cmp_greater_equal(_player->vipLevel(), _curVipLv))
        .Show("Finish", bought == most);
}

bool VipPanel::RightPrompt() const {
    const TaskList& tasks = RewardTasks();
    // The task at position k stands for level k + 1.
    for (size_t index = std::max(_curVipLv, 0); index < tasks.size(); ++index) {
        if (!tasks[index]->completed) break;
        if (!tasks[index]->reward) return true;
    }
    return !tasks.empty() && GiftPrompt(/*above=*/true);
}

bool VipPanel::LeftPrompt() const {
    const TaskList& tasks = RewardTasks();
    // Counts the tasks before this page's own: on page 3 it is 2, covering levels 1 and 2. The
    // lower bound of 0 matters on page 0, where -1 would turn into a huge unsigned number.
    const size_t below = std::min<size_t>(std::max(_curVipLv - 1, 0), tasks.size());
    for (size_t index = 0; index < below; ++index) {
        if (tasks[index]->isClaimable()) return true;
    }
    return !tasks.empty() && GiftPrompt(/*above=*/false);
}

bool VipPanel::GiftPrompt(bool above) const {
    MallManager& malls = MallManager::Inst();
    const MallData* shop = malls.GetMallData(ToNumber(MallID::VIPGift));
    if (!shop) return false;
    if (!malls.HasGoodsList(shop->tabType())) {
        // Asked for once; an answer that comes empty is not asked for again.
        malls.RequestMallList(ToNumber(MallID::VIPGift));
        return false;
    }
    return std::ranges::any_of(Gifts(), [&](const GoodsPtr& gift) {
        const i64 level = GiftLevel(*gift);
        // The test against 0 drops gifts without a level, whose -1 would otherwise count as lower
        // than the page.
        const bool onThatSide = above ? level > _curVipLv : level >= 0 && level < _curVipLv;
        return onThatSide && gift->maxBuyCount() != 0 && !gift->isSoldOut() &&
               std::cmp_greater_equal(_player->vipLevel(), level);
    });
}

void VipPanel::OnNextVipLv() {
    // Repeats the conditions of the button's visibility, so the page cannot move past the last
    // level however the handler is called.
    if (!std::cmp_less(_curVipLv, _checkMaxLevel) || !VipRow(_curVipLv + 1)) return;
    ++_curVipLv;
    ShowVipPrivileges();
}

void VipPanel::OnLastVipLv() {
    if (!VipRow(_curVipLv - 1)) return;
    --_curVipLv;
    ShowVipPrivileges();
}

void VipPanel::OnReceive() {
    // Both the task and the goods can be set at once, left from visits to either tab, so the
    // visible group decides. ShowVipReward shows a group and refills its pointer together, which
    // keeps the two matched.
    if (panel()["RewardGroup"]->active() && _curTask) {
        TaskManager::Inst().SendTaskReward(_curTask->id(), false);
    } else if (panel()["GiftGroup"]->active() && _curGoods) {
        MallManager::Inst().BuyGoods(_curGoods->mallID(), _curGoods->id(), 1);
    }
}

void VipPanel::OnOpenPayPanel() {
    ClosePanel(PanelEnum::VipPanel, true);
    OpenRecharge();
}

void VipPanel::SuccessTaskReward(u32) {
    const TaskList& tasks = RewardTasks();
    const auto claimable = std::ranges::find_if(tasks, [](const TaskPtr& task) { return task->isClaimable(); });
    // The claimed task's id is not needed: the page moves to the first level still claimable, so
    // claiming level 2 while level 5 waits leads to page 5. With none left the page stays and only
    // its tab is redrawn.
    if (claimable == tasks.end()) return ShowVipReward();
    _curVipLv = LevelOf(**claimable);
    ShowVipPrivileges();
}

void VipPanel::BuyGoodsSuccess(u16) {
    // Redrawn after any purchase, whichever goods it was, so the button and mark follow the new
    // count.
    ShowVipReward();
}

}  // namespace ombrix
