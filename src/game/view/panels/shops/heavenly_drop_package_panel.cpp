/*
 * Fills the page's list with gifts to buy or recharge rewards to claim, depending on the selected
 * tab. OnChangeTab records the tab in _tabType, and ShowTab hands the matching task type to
 * ShowDiscountGift, which rebuilds the rows and has UpdateDiscountGiftItem set the state of each.
 * A row's button carries its task, so OnBuyGift chooses between buying and claiming by the task's
 * own type. An update of either type runs ShowTab again, while the time label follows the header
 * task fetched once in OnStart.
 */
#include "game/view/panels/shops/heavenly_drop_package_panel.h"

#include "game/player/dyn_task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

using enum HeavenlyDropTabType;

constexpr u32 kBuyOne = 1;
constexpr TextId kButtonTexts{437};  // part 0 claims, part 1 buys
constexpr i32 kClaimPart = 0;
constexpr i32 kBuyPart = 1;
constexpr std::string_view kTakenOfLimit = "{0}({1}/{2})";
constexpr std::string_view kTitleTexture = "HeavenlyDropPackageTitle{0}";

/// Where the button and the caption sit on a row: a gift's caption rises above its button, a reward's stays beside.
constexpr Vec3 kGiftButton{228, -22, 0};
constexpr Vec3 kRewardButton{228, 0, 0};
constexpr Vec3 kGiftCaption{228, 36, 0};
constexpr Vec3 kRewardCaption{228, 12, 0};

DynTaskType ActivitiesOf(HeavenlyDropTabType tab) {
    return tab == DiscountGift ? DynTaskType::HeavenGift : DynTaskType::AddUpChargeGift;
}

bool IsAlertOn(const PlayerUnit& player) {
    return player.GetNumerical(NumericalType::ClientSaveValues, ClientSaveType::LoginAutoAlert) != 0;
}

}  // namespace

void HeavenlyDropPackagePanel::OnStart(const Args&) {
    _player = MainPlayer();
    _dynTask = DynTaskManager::Inst().GetDynTask(DynTaskType::HeavenGift, DynTaskManager::kHeader);
    // Set before Bind, which takes it as the starting tab. OnChangeTab ignores a tab equal to
    // _tabType, so the first page is drawn by the direct ShowTab call below.
    _tabType = DiscountGift;
    _tabs.Bind(panel()["Toggles/Grid"], _tabType, [this] { OnChangeTab(); });
    ShowTab();
    OnClick("Panel/HeavenlyDropPackageGroup/Auto", &HeavenlyDropPackagePanel::OnSetAutoAlert);
    OnClick("Panel/GoBtn", &HeavenlyDropPackagePanel::OnGotoCharge);
    Listen<EventTypes::UpdateDynTask>(&HeavenlyDropPackagePanel::UpdateDynTask);
}

void HeavenlyDropPackagePanel::Destroy() {
    // The timer is given a label of this panel to write to, so it must not run on after the panel.
    _timerObj.Stop();
}

void HeavenlyDropPackagePanel::OnChangeTab() {
    if (_tabs.current() == _tabType) return;
    _tabType = _tabs.current();
    ShowTab();
}

void HeavenlyDropPackagePanel::ShowTab() {
    page()->SetActive(true);
    panel().Show("GoBtn", _tabType == AddUpCharge);
    ShowDiscountGift(ActivitiesOf(_tabType));
    // Texture names count one higher than the tab values: the tab with value 0 uses
    // HeavenlyDropPackageTitle1.
    ShowTexture(panel()["TitleBg"], Format(kTitleTexture, ToNumber(_tabType) + 1),
                PanelEnum::HeavenlyDropPackagePanel);
}

void HeavenlyDropPackagePanel::ShowDiscountGift(DynTaskType type) {
    const ui::View grid = page()["ScrollView/Grid"];
    // Rows are rebuilt from nothing on each call; without this, every task update would add the
    // whole list again below the old rows.
    ClearRows(grid);
    DynTaskList list = DynTaskManager::Inst().InitActivityList(type, /*checkReward=*/false);
    // A tab without activities closes the whole panel, not just its page.
    if (list.empty()) return Close();
    if (_tabType == DiscountGift) {
        DynTaskManager::ActivityBuyListSort(list);
    } else {
        DynTaskManager::ActivityListSort(list);
    }
    for (const DynTaskPtr& gift : list) {
        const Row item = AddRow(grid, "HeavenlyDropPackageItem");
        if (!item) continue;
        // The row carries only the subtype, while its button below carries the whole task, which
        // is what OnBuyGift reads.
        OmbrixParamBinder::BindParams(item, {gift->subtype});
        GameHelper::ShowCapitalData(item["RewardGroup"], gift->taskEx->rewards,
                                    {.isShowName = true, .isShowCount = true, .isShowTips = true, .clear = true});
        UpdateDiscountGiftItem(item, *gift);
        OmbrixParamBinder::BindParams(item["BuyBtn"], {gift});
        item.OnClick("BuyBtn", this, [this](Ref<Node> btn) { OnBuyGift(btn); });
    }
    // Sets the mark from the stored value, so each redraw brings it back in line with what
    // OnSetAutoAlert flipped by hand.
    if (_player) page().Show("Auto/Select", IsAlertOn(*_player));
    UpdateDayTime();
}

void HeavenlyDropPackagePanel::UpdateDiscountGiftItem(Row item, const DynTaskData& data) {
    // Positions and the button text follow the tab, and the state below follows the task's type.
    // The two agree because ActivitiesOf picks the listed type from the tab.
    const bool isGift = _tabType == DiscountGift;
    item["BuyBtn"]->SetLocalPosition(isGift ? kGiftButton : kRewardButton);
    item["PriceLabel"]->SetLocalPosition(isGift ? kGiftCaption : kRewardCaption);
    item.Text("BuyBtn/Label", TextPart(kButtonTexts, isGift ? kBuyPart : kClaimPart));

    if (data.type == DynTaskType::HeavenGift) {
        // With a limit of 3 and 1 taken, the caption ends in (1/3) and the button shows; at 3
        // taken SellOut replaces the button.
        const u32 taken = data.task()->rewardCount;
        item.Text("PriceLabel", Format(kTakenOfLimit, data.name, taken, data.maxCount))
            .Show("PriceLabel")
            .Show("SellOut", taken >= data.maxCount)
            .Show("BuyBtn", taken < data.maxCount)
            .Hide("Yilingqu");
        return;
    }
    // Recharge points, counted as the money they stand for.
    const TaskProgress* progress = data.task()->firstProgress();
    // A task without a progress entry counts as 0 of 0 here instead of dereferencing null.
    const u64 cur = RechargeAmount(progress ? progress->curValue : 0);
    const u64 max = RechargeAmount(progress ? progress->maxValue : 0);
    // The caption shows before completion, the button between completion and claiming, and
    // Yilingqu after claiming. Rows are set for both kinds of task, so each branch also hides the
    // marks that belong to the other.
    item.Text("PriceLabel", Format(kTakenOfLimit, data.name, cur, max))
        .Show("PriceLabel", !data.isCompleted())
        .Hide("SellOut")
        .Show("BuyBtn", data.isCompleted() && !data.isReward())
        .Show("Yilingqu", data.isReward());
}

void HeavenlyDropPackagePanel::UpdateDayTime() {
    if (!_dynTask) return;  // the label keeps what the template says
    _timerObj.Show(_dynTask, page().Find<ui::Label>("ActivationTime/Label"));
}

void HeavenlyDropPackagePanel::OnBuyGift(Ref<Node> btn) {
    const DynTaskPtr gift = OmbrixParamBinder::GetParam<DynTaskPtr>(btn);
    if (!gift || gift->isReward()) return;
    // A recharge reward is claimed, whereas a gift is bought, one piece per click.
    if (gift->type == DynTaskType::AddUpChargeGift) return DynTaskManager::Inst().DynTaskReward(gift->type, gift->subtype);
    DynTaskManager::Inst().DynTaskBuy(gift->type, gift->subtype, kBuyOne);
}

void HeavenlyDropPackagePanel::OnGotoCharge() {
    OpenPanel(PanelEnum::PayPanel);
    Close();
}

void HeavenlyDropPackagePanel::OnSetAutoAlert() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // The value sent is the opposite of the stored one: 0 becomes 1, and any other value becomes
    // 0.
    player->UpdateNumerical(NumericalType::ClientSaveValues, ClientSaveType::LoginAutoAlert,
                            IsAlertOn(*player) ? 0 : 1);
    const ui::View mark = page()["Auto/Select"];
    // Flipped here at once, since this panel listens for task updates and not for changed numbers.
    mark->SetActive(!mark->active());
}

void HeavenlyDropPackagePanel::UpdateDynTask(DynTaskType type, Subtype) {
    // A change in either type redraws the tab now shown, even if it concerns the other one.
    if (type == DynTaskType::HeavenGift || type == DynTaskType::AddUpChargeGift) ShowTab();
}

}  // namespace ombrix
