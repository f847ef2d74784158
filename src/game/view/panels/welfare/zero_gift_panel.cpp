#include "game/view/panels/welfare/zero_gift_panel.h"

#include "engine/core/string_extension.h"
#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/item_container.h"
#include "game/view/panels/welfare/gift_package_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr DynTaskType kGift = DynTaskType::ZeroYuanGift;
constexpr DynTaskType kRebate = DynTaskType::ZeroYuanGiftReward;
constexpr u32 kBuyOne = 1;
/// The free gift, claimed once the player's level is high enough.
constexpr u32 kFreeTab = 1;
/// Its model stands at another angle and size.
constexpr u32 kLargeModelTab = 4;
/// The one gift under another banner.
constexpr u32 kRareTab = 6;

constexpr TextId kPriceText{507};
constexpr TextId kLevelText{508};
constexpr TextId kClaimTexts{864};  // the gift, then the rebate
constexpr i32 kClaimGiftPart = 0;
constexpr i32 kClaimRebatePart = 1;

// The gift's `icon`: what shows outside its sale, then the item previewed.
constexpr size_t kOffSalePart = 0;
constexpr size_t kPreviewPart = 1;

constexpr std::string_view kBanner = "0YuanTitle2";
constexpr std::string_view kRareBanner = "0YuanTitle3";

const HolderPose kLargePose{.scale = 0.5F, .yaw = 45};
const HolderPose kPose{.scale = 0.2F, .yaw = 135};
/// The holder stands at the foot of the stage, where figures stand; wings, drawn about their middle, are raised into it.
constexpr float kWingLift = 70;

/// The login days that the rebate still waits for, no fewer than none; 0 without a login-day target.
i64 DaysLeft(const DynTaskData& rebate) {
    for (const auto& [key, progress] : rebate.task()->progress()) {
        if (progress.targetType != TaskTargetType::LoginDay) continue;
        return std::max<i64>(i64{progress.maxValue} - i64{progress.curValue}, 0);
    }
    return 0;
}

}  // namespace

void ZeroYuanGiftPanel::OnStart(const Args&) {
    _player = MainPlayer();
    if (!_player) return;
    _tabType = kFreeTab;
    _showModel = ModelPreview(panel()["ModelShow"]);
    _standY = _showModel.holder() ? _showModel.holder()->localPosition().y : 0;

    _tabs.Reset(_tabType, [this] {
        _tabType = _tabs.current();
        ShowPanelInfo();
    });
    FillSlots(bottom()["Tabs/Grid"], DynTaskManager::Inst().GetSeries(kGift), [this](Row tab, const DynTaskPtr& gift) {
        tab.Text("Lab", gift->name);
        OmbrixParamBinder::BindParams(tab, {gift->subtype});
        _tabs.Add(tab, gift->subtype);
    });
    ShowPanelInfo();

    OnClick("Panel/BottomGroup/Mask", &ZeroYuanGiftPanel::Close);
    OnClick("Panel/BottomGroup/ObtainBtn", &ZeroYuanGiftPanel::OnGetReward);
    OnClick("Panel/BottomGroup/BuyBtn", &ZeroYuanGiftPanel::OnGetPackage);
    Listen<EventTypes::UpdateDynTask>(&ZeroYuanGiftPanel::UpdateDynTask);
}

void ZeroYuanGiftPanel::Destroy() {
    _showModel.Clear();
}

void ZeroYuanGiftPanel::ShowPanelInfo() {
    _showModel.Clear();
    const DynTaskManager& activities = DynTaskManager::Inst();
    _dynTaskData = activities.GetDynTask(kGift, _tabType);
    _rewardTaskData = activities.GetDynTask(kRebate, _tabType);
    if (!_dynTaskData || !MainPlayer()) return;
    const DynTaskData& gift = *_dynTaskData;
    const DynTaskData* rebate = _rewardTaskData.get();
    const ui::View group = bottom();

    const auto preview = PackageTextPart(gift.icon, kPreviewPart);
    ShowModel(preview ? StringExtension::ToUInt32(*preview) : 0);

    const bool onSale = activities.CheckTime(kGift, _tabType, _dynTaskData, false, false);
    group.Show("LabDesc", !onSale).Text("LabDesc", PackageTextPart(gift.icon, kOffSalePart).value_or(""));

    const bool isFree = _tabType == kFreeTab;
    group.Show("Level", isFree).Show("Ingots", !isFree);
    group.SnappedSprite("Tomorrow", _tabType == kRareTab ? kRareBanner : kBanner);

    const u32 level = GameHelper::GetLevel(gift.taskEx->needNumerial, NumericalType::Level, false);
    const bool qualifies = MainPlayer()->itemContainer().CheckItemByList(gift.taskEx->needNumerial, false);

    // Every tab writes each of these, so that nothing of the tab before stays: a gift without a price shows none.
    const ConfigCapital* price = gift.taskEx->needCapitals.GetCapital();
    const ConfigCapital* amount = rebate ? rebate->taskEx->rewards.GetCapital() : nullptr;
    group.Text("Ingots", price ? std::to_string(price->count.value) : std::string())
        .Text("IngotsValue", amount ? std::to_string(amount->count.value) : std::string());

    const bool bought = gift.task()->rewardCount != 0;
    const bool rebateDone = rebate && rebate->isCompleted();
    const bool rebateTaken = rebate && rebate->isReward();
    std::string line = price ? TextOf(kPriceText, price->count.value) : std::string();
    if (isFree) line = qualifies ? std::string() : TextOf(kLevelText, level);
    if (rebate && bought && !rebateDone) line = Format(rebate->desc, DaysLeft(*rebate));
    group.Text("MoneyCount", line);

    if (!gift.desc.empty()) ShowTexture(group["Title"], gift.desc, PanelEnum::ZeroYuanGiftPanel);

    const bool rebateClaimable = rebateDone && !rebateTaken;
    group.Show("MoneyCount", !rebateDone && !rebateTaken)
        .Show("Desc", rebateTaken)
        .Show("ObtainBtn", rebateClaimable || (isFree && qualifies && !gift.isReward()))
        .Text("ObtainBtn/Label", TextPart(kClaimTexts, rebateClaimable ? kClaimRebatePart : kClaimGiftPart))
        .Show("BuyBtn", onSale && !bought && !isFree);

    GameHelper::ShowCapitalData(
        group["Rewards"], gift.taskEx->rewards,
        {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true, .isShowMaterial = false});
}

void ZeroYuanGiftPanel::ShowModel(u32 itemID) {
    const ui::View group = bottom();
    group.Hide("ShapeSprite").Hide("ShapeTitle");
    panel().Show("ModelShow");
    // The holder is sized before the model is made, which takes its size from it, and turned after, since making the
    // model turns it as well.
    const HolderPose& pose = _tabType == kLargeModelTab ? kLargePose : kPose;
    const DCItem* item = DataConfigFactory::GetItem(itemID);
    const bool wings = item && item->subType == ItemSubType::Wing;
    _showModel.Place({.scale = pose.scale, .y = wings ? _standY + kWingLift : _standY});
    const Ref<Node> model = _showModel.Show(GameHelper::ShowItemModel(itemID, _showModel.holder()));
    _showModel.Place({.yaw = pose.yaw});

    if (model || !item) return;
    if (item->subType == ItemSubType::Title) {
        group.Show("ShapeTitle").Sprite("ShapeTitle", item->shape);
    } else {
        group.Show("ShapeSprite").SnappedSprite("ShapeSprite", item->icon);
    }
    panel().Hide("ModelShow");
}

void ZeroYuanGiftPanel::OnGetPackage() {
    DynTaskManager::Inst().DynTaskBuy(kGift, _tabType, kBuyOne);
}

void ZeroYuanGiftPanel::OnGetReward() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!_dynTaskData || !player) return;
    // The check speaks for itself when it fails.
    if (!player->itemContainer().CheckItemByList(_dynTaskData->taskEx->needNumerial, true)) return;
    if (_dynTaskData->isReward() || _tabType != kFreeTab) {
        DynTaskManager::Inst().DynTaskReward(kRebate, _tabType);
    } else {
        DynTaskManager::Inst().DynTaskReward(kGift, _tabType);
    }
}

void ZeroYuanGiftPanel::UpdateDynTask(DynTaskType type, Subtype) {
    if (type == kGift || type == kRebate) ShowPanelInfo();
}

}  // namespace ombrix
