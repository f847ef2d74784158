/*
 * Opens the gift packs of the theme given as argument and chooses between two pages, loading the
 * one it needs on first use. Themes listed in `HasPackagePage` hand over to `PackageComponent`,
 * which then runs itself. The special offers are drawn here, one bag at a time: `_tabIdx` is the
 * subtype on show, the arrows move it, and `ShowSpecialOfferInfo` fetches that bag into
 * `_dynTaskData` for the purchase and the update event.
 */
#include "game/view/panels/welfare/gift_package_panel.h"

#include "engine/core/string_extension.h"
#include "game/data/derived_rows.h"
#include "game/player/dyn_task_manager.h"
#include "game/view/panels/welfare/gift_package_component.h"
#include "game/view/panels/welfare/gift_package_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u16 kThemeConfig = 800;
constexpr u32 kBuyOne = 1;
constexpr u32 kFirstOffer = 1;
constexpr DynTaskType kSpecialOffers = DynTaskType::SpecialGiftBag;

// `configs` of the theme: the panel's title first.
constexpr size_t kTitlePart = 0;
// A special offer's `desc`: its full price, then what is shown outside its sale window.
constexpr size_t kFullPricePart = 0;
constexpr size_t kConditionPart = 1;
// Its `icon`: the fight power, then the item previewed.
constexpr size_t kPowerPart = 0;
constexpr size_t kPreviewPart = 1;

const HolderPose kGodWeaponPose{.scale = 0.5F, .yaw = 90};
const HolderPose kFashionPose{.scale = 0.5F};
const HolderPose kItemPose{.scale = 0.3F, .yaw = 135};

// `SpecialOffer` is absent because it has a page of its own. A type that is neither listed here
// nor `SpecialOffer` gets a title but no page, so a new theme with tabs has to be added.
bool HasPackagePage(PackageType type) {
    switch (type) {
        case PackageType::ShenHun:
        case PackageType::LingZhuang:
        case PackageType::Totem:
        case PackageType::ShenQi:
        case PackageType::MingGe:
        case PackageType::Rise:
        case PackageType::Illustrated:
        case PackageType::WuXing:
        case PackageType::GodEquip:
        case PackageType::ZhanWen:
        case PackageType::TianShen:
        case PackageType::FaBao: return true;
        default: return false;
    }
}

}  // namespace

void PackagePanel::OnStart(const Args& args) {
    _player = MainPlayer();
    _tabIdx = kFirstOffer;
    if (!_player) return;
    if (args.empty()) return Close();
    _packageType = args.Get<PackageType>(0);
    // Looked up here to close early when the theme is not configured, and for the description;
    // `ShowTitle` looks it up again, as it also runs on updates.
    const DCUiConfig* theme = DataConfigFactory::GetUiConfig(kThemeConfig, ToNumber(_packageType));
    if (!theme) return Close();

    panel().Text("Desc", theme->desc);
    ShowPanelInfo();
    OnClick("Panel/Mask", &PackagePanel::Close);
    Listen<EventTypes::UpdateDynTask>(&PackagePanel::UpdateDynTask);
}

void PackagePanel::Destroy() {
    // The countdown and the preview belong to the special offers; the tab page stops its own in
    // its `Destroy`.
    _timerObj.Stop();
    _showModel.Clear();
}

void PackagePanel::ShowPanelInfo() {
    _showModel.Clear();
    if (HasPackagePage(_packageType)) {
        panel().Hide("PackageSpecialOfferGroup").Show("PackageGroup").Show("Desc").Hide("ConditionLab");
        InitPackagePanel();
    } else if (_packageType == PackageType::SpecialOffer) {
        panel().Show("PackageSpecialOfferGroup").Hide("PackageGroup").Hide("Desc");
        // The page has to be loaded before it is filled, as the next call returns at once without
        // it.
        InitSpecialOfferPackagePanel();
        ShowSpecialOfferInfo();
    }
    ShowTitle();
}

void PackagePanel::ShowTitle() {
    const DCUiConfig* theme = DataConfigFactory::GetUiConfig(kThemeConfig, ToNumber(_packageType));
    const auto title = theme ? PackageTextPart(theme->configs, kTitlePart) : std::nullopt;
    if (title) ShowTexture(panel()["TitleImg"], *title, PanelEnum::PackagePanel);
}

void PackagePanel::InitPackagePanel() {
    // Loaded once, which also keeps `PackageComponent::Init` to a single call.
    if (_packagePanel) return;
    _packagePanel = LoadPage(panel()["PackageGroup"], "PackagePanelComponent");
    if (!_packagePanel) return;
    _packagePanel->SetLocalPosition({0, 0, 0});
    _packagePanel->SetLocalScale(1);
    _packagePanel->GetOrAdd<PackageComponent>()->Init(_packageType);
}

void PackagePanel::InitSpecialOfferPackagePanel() {
    if (_specialOfferPackagePanel) return;
    _specialOfferPackagePanel = LoadPage(panel()["PackageSpecialOfferGroup"], "PackageSpecialOfferPanelComponent");
    if (!_specialOfferPackagePanel) return;
    _specialOfferPackagePanel->SetLocalPosition({0, 0, 0});
    _specialOfferPackagePanel->SetLocalScale(1);
    // The holder is part of the loaded page, so the preview can only be tied to it here.
    _showModel = ModelPreview(_specialOfferPackagePanel["ModelShow"]);
    _specialOfferPackagePanel.OnClick("TopGroup/BuyBtn", this, [this] { OnGetPackage(); })
        .OnClick("TopGroup/LeftBtn", this, [this] { LastPackageInfo(); })
        .OnClick("TopGroup/RightBtn", this, [this] { NextPackageInfo(); });
}

void PackagePanel::ShowSpecialOfferInfo() {
    const ui::View page = _specialOfferPackagePanel;
    // Empty if the page could not be loaded.
    if (!page) return;
    _showModel.Clear();
    DynTaskManager& activities = DynTaskManager::Inst();
    // Replaced even when no bag is found, so that `OnGetPackage` and `UpdateDynTask` then do
    // nothing instead of acting on the bag shown before.
    _dynTaskData = activities.GetDynTask(kSpecialOffers, _tabIdx);
    if (!_dynTaskData) return;
    const DynTaskData& bag = *_dynTaskData;

    const ui::View top = page["TopGroup"];
    GameHelper::ShowCapitalData(top["Rewards"], bag.taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});

    // Outside the sale window the condition text appears and the buy button goes, though the
    // prices of a bag not yet bought stay.
    const bool onSale = activities.CheckTime(kSpecialOffers, _tabIdx, nullptr, false, false);
    panel().Show("ConditionLab", !onSale);
    if (const auto condition = PackageTextPart(bag.desc, kConditionPart)) panel().Text("ConditionLab", *condition);

    const bool bought = bag.task()->rewardCount != 0;
    top.Show("LabDesc", bought).Show("BuyBtn", !bought && onSale).Show("OriginalPrice", !bought).Show("CurrentPrice", !bought);
    // The right arrow needs a bag at the very next subtype, so paging relies on numbers without
    // gaps: with bags 1, 2 and 4 it ends at 2.
    top.Show("LeftBtn", bag.subtype != kFirstOffer)
        .Show("RightBtn", activities.GetDynTask(kSpecialOffers, _tabIdx + 1) != nullptr);

    if (const auto full = PackageTextPart(bag.desc, kFullPricePart)) top.Text("OriginalPrice/CapitalCount", *full);
    if (const ConfigCapital* price = bag.taskEx->needCapitals.GetCapital()) {
        ShowCost(top["CurrentPrice/CapitalIcon"], top["CurrentPrice/CapitalCount"], *price);
        // The full price is plain text in `desc` and names no currency, so it borrows the icon of
        // the current price.
        top.Sprite("OriginalPrice/CapitalIcon", GameHelper::GetItemIcon(*price, /*isSmall=*/true));
    }
    if (const auto power = PackageTextPart(bag.icon, kPowerPart))
        top.Text("FightPowerComponent/PowerValue", "z" + *power);

    // Restarted for each bag, since the countdown follows the activity it is given.
    _timerObj.Show(_dynTaskData, top.Find<ui::Label>("ActivationTime"));
    ShowSpecialOfferModel(bag);
}

void PackagePanel::ShowSpecialOfferModel(const DynTaskData& bag) {
    const auto preview = PackageTextPart(bag.icon, kPreviewPart);
    if (!preview) return;
    const ui::View page = _specialOfferPackagePanel;
    const u16 itemID = StringExtension::ToUInt16(*preview);
    const DCItem* item = DataConfigFactory::GetItem(itemID);
    // A model takes its size from its holder, so the holder is sized first; it is turned once the model stands,
    // since making the model turns it as well.
    const HolderPose pose = !item                                       ? HolderPose{}
                            : item->subType == ItemSubType::GodWeapon ? kGodWeaponPose
                            : item->subType == ItemSubType::Fashion   ? kFashionPose
                                                                      : kItemPose;
    _showModel.Place({.scale = pose.scale});
    const Ref<Node> model = _showModel.Show(GameHelper::ShowItemModel(itemID, _showModel.holder()));
    // Poses without a yaw, such as the fashion one, leave the turn that making the model gave.
    if (pose.yaw) _showModel.Place({.yaw = pose.yaw});
    // Model and picture share the stage, so exactly one of them is visible.
    page.Show("ModelShow", static_cast<bool>(model)).Show("BottomGroup/ShapeImg", !model);
    if (model || !item) return;
    // Among items without a model, only titles put their own picture in; their `shape` names the
    // sprite.
    if (item->type == ItemType::Item && item->subType == ItemSubType::Title) page.Sprite("BottomGroup/ShapeImg", item->shape);
}

void PackagePanel::NextPackageInfo() {
    // There is no upper bound here: the right arrow is shown only while a next bag exists.
    ++_tabIdx;
    ShowSpecialOfferInfo();
}

void PackagePanel::LastPackageInfo() {
    if (_tabIdx == 0) return;
    --_tabIdx;
    if (_tabIdx != 0) ShowSpecialOfferInfo();
}

void PackagePanel::OnGetPackage() {
    // The outcome is drawn when `UpdateDynTask` reports the change, not here.
    if (_dynTaskData) DynTaskManager::Inst().DynTaskBuy(_dynTaskData->type, _dynTaskData->subtype, kBuyOne);
}

void PackagePanel::UpdateDynTask(DynTaskType type, Subtype) {
    // Only the type is compared, so a change to any special offer redraws the current one,
    // including its arrows. For themes with tabs `_dynTaskData` stays null and the event ends
    // here.
    if (!_dynTaskData || type != _dynTaskData->type) return;
    ShowTitle();
    ShowSpecialOfferInfo();
}

}  // namespace ombrix
