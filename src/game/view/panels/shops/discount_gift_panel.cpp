/*
 * Lists the packs of one discount event and sells them one at a time. The event type from the
 * arguments selects everything shown: the banner, the packs and the header entry with the title
 * and end time. Each filled row's button carries its pack, which OnBuy reads back, so a purchase
 * does not depend on the row's position. An update event for the type then redraws the whole list.
 */
#include "game/view/panels/shops/discount_gift_panel.h"

#include "game/data/capital_conditions.h"
#include "game/player/dyn_task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr u32 kBuyOne = 1;

}  // namespace

void DiscountGiftPanel::OnStart(const Args& args) {
    if (args.empty()) return Close();
    _timerObj.Stop();
    _dynTaskType = args.Get<DynTaskType>(0);
    ShowPanelInfo();
    Listen<EventTypes::UpdateDynTask>(&DiscountGiftPanel::UpdateDynTask);
}

void DiscountGiftPanel::Destroy() {
    _timerObj.Stop();
}

void DiscountGiftPanel::ShowPanelInfo() {
    // The banner is named after the event's number: a type with the value 12 would use
    // "disCountBG12".
    ShowTexture(panel()["ImgBanner"], Format("disCountBG{0}", ToNumber(_dynTaskType)), PanelEnum::DiscountGiftPanel);

    DynTaskList packs = DynTaskManager::Inst().InitActivityList(_dynTaskType, /*checkReward=*/false);
    DynTaskManager::ActivityListSort(packs);
    const ui::View list = grid();
    // A hidden row keeps no pack, so nothing stale can be bought through it.
    FillRows(list, "DiscountGiftItem", packs, Unbind("BuyBtn"),
             [this](Row row, const DynTaskPtr& pack) { ShowTaskData(row, pack); });
    // Tested only after the rows are filled, so that an empty list still hides the rows of an
    // earlier one. The countdown is then not started.
    if (packs.empty()) return;
    UpdateDayTime();
}

void DiscountGiftPanel::ShowTaskData(Row row, const DynTaskPtr& pack) {
    const DynTaskDataEx& extra = *pack->taskEx;
    if (!pack->needCapitals.empty()) {
        if (const ConfigCapital* price = extra.needCapitals.GetCapital()) {
            ShowCost(row["CurrentPrice/CapitalIcon"], row["CurrentPrice/CapitalCount"], *price);
        }
    }
    // A pack of a limit is bought up only at its limit: "Bought 1 of 2" leaves one to buy.
    const u32 times = pack->task()->rewardCount;
    // A limit of 0 means that the pack can be bought once. With a limit of 3, two purchases leave
    // the button and the third replaces it; with a limit of 0, the first already does.
    const bool bought = pack->maxCount != 0 ? times >= pack->maxCount : times != 0;
    GameHelper::EnableControl(row["HasBtn"], false);
    row.Show("HasBtn", bought).Show("BuyBtn", !bought);
    GameHelper::ShowCapitalData(row["RewardGrid"], extra.rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    // The count of purchases is the times taken; the reset count is never filled in.
    row.Text("LabName", pack->name)
        .Text("Bg/DiscountLab", TextOf(CommonText::kDiscount, pack->icon))
        .Text("LabBuyCount", TextOf(CommonText::kBoughtOfLimit, pack->task()->rewardCount, pack->maxCount));
    // Bound on every redraw, because a reused row may still carry another pack.
    OmbrixParamBinder::BindParams(row["BuyBtn"], {pack});
    row.OnClick("BuyBtn", this, [this](Ref<Node> button) { OnBuy(button); });
}

void DiscountGiftPanel::UpdateDayTime() {
    // The title and the time come from the event's header entry, not from a pack; without that
    // entry there is nothing to count down.
    if (!DynTaskManager::Inst().GetDynTask(_dynTaskType, DynTaskManager::kHeader)) return;
    _timerObj.OnTick([this](const DynTaskData& header) { panel().Text("TitleLab", header.desc); });
    _timerObj.Show(ActivityCountdown::Lookup(_dynTaskType, DynTaskManager::kHeader),
                   [this] { return panel().Find<ui::Label>("ActivationTime"); });
}

void DiscountGiftPanel::UpdateDynTask(DynTaskType type, Subtype) {
    // The subtype is ignored, as a change to one pack can also alter the sorted order.
    if (type == _dynTaskType) ShowPanelInfo();
}

void DiscountGiftPanel::OnBuy(Ref<Node> button) {
    // Null for a button whose pack was unbound when its row was hidden; the click then does
    // nothing.
    const DynTaskPtr pack = OmbrixParamBinder::GetParam<DynTaskPtr>(button);
    if (pack) DynTaskManager::Inst().DynTaskBuy(pack->type, pack->subtype, kBuyOne);
}

}  // namespace ombrix
