/*
 * Shows a single pay package with its pictures, rewards, figures, price and model, and at times a
 * preview of the one after it. The argument of the opening decides between one fixed package and a
 * walk through the opening-server series. Both ways store their choice in `_dynTaskData` and end
 * in the same drawing method, which clears the old models and countdown before it fills the page.
 * Any update of a pay activity runs the choice again, so a purchase can move the page on to the
 * next package. Buying uses the stored choice.
 */
#include "game/view/panels/welfare/money_package_panel.h"

#include "engine/core/string_extension.h"
#include "game/data/derived_rows.h"
#include "game/net/platform_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/view/panels/welfare/gift_package_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kPackageTexts{501};  // the worth, the price, the next package's power
// The values are positions within the text above, so their order must follow the order of its
// parts.
enum class PackagePart : i32 { Worth, Price, NextPower };

constexpr u32 kFirstPackage = ToNumber(PaySubType::PayOpenSever1);
constexpr u32 kLastPackage = ToNumber(PaySubType::PayOpenSever8);
constexpr u32 kSoulBoyPackage = ToNumber(PaySubType::PaySoulBoy25);

// `desc`: the title picture, then the description picture.
constexpr size_t kTitlePart = 0;
constexpr size_t kDescPart = 1;
// `icon`: the fight power, the worth, then the item previewed.
constexpr size_t kPowerPart = 0;
constexpr size_t kWorthPart = 1;
constexpr size_t kItemPart = 2;

bool IsTitle(const DCItem& item) {
    return item.subType == ItemSubType::Title;
}

}  // namespace

void MoneyPackagePanel::OnStart(const Args& args) {
    _packageType = args.empty() ? PackageType::None : args.Get<PackageType>(0);
    // `ShowPanel` depends on `_packageType`, which therefore has to be set first.
    ShowPanel();
    OnClick("Panel/BottomGroup/BuyBtn", &MoneyPackagePanel::OnBuy);
    Listen<EventTypes::UpdateDynTask>(&MoneyPackagePanel::UpdateDynTask);
}

void MoneyPackagePanel::Destroy() {
    _timerObj.Stop();
    _showModel.Clear();
    _nextModelShow.Clear();
}

void MoneyPackagePanel::ShowPanel() {
    switch (_packageType) {
        case PackageType::SoulBoy:
            // The fixed package skips the walk and has no successor, hence no preview.
            _dynTaskData = DynTaskManager::Inst().GetDynTask(DynTaskType::Pay, kSoulBoyPackage);
            if (_dynTaskData) ShowPackageInfo(/*preview=*/false);
            return;
        case PackageType::None: return ShowPackagePanel();
        default: return;
    }
}

// Walks the series in order and stops at the first package not yet bought. With 1 and 2 bought and
// still on sale, and 3 unbought and on sale, it shows 3 and previews 4. If 3 is not on sale yet,
// it shows 3 without a preview.
void MoneyPackagePanel::ShowPackagePanel() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    bool preview = false;
    for (u32 subtype = kFirstPackage; subtype <= kLastPackage; ++subtype) {
        const DynTaskPtr package = activities.GetDynTask(DynTaskType::Pay, subtype);
        // A gap in the series is skipped and does not end the walk.
        if (!package) continue;
        const bool onSale = activities.CheckTime(DynTaskType::Pay, subtype, nullptr, false, false);
        if (package->task()->rewardCount == 0) {
            _dynTaskData = package;
            preview = onSale;
            break;
        }
        // Bought: while it is still on sale the next one may be waiting; once it is over, so is the series.
        if (!onSale) {
            preview = false;
            break;
        }
        // Kept as the candidate: if no unbought package follows, the last bought one is what the
        // page shows.
        _dynTaskData = package;
        preview = true;
    }
    // The last package has nothing after it to preview, whatever the walk found.
    if (_dynTaskData) ShowPackageInfo(preview && _dynTaskData->subtype != kLastPackage);
}

void MoneyPackagePanel::ShowPackageInfo(bool preview) {
    // Models and countdown go first, because the steps below may return early or find no item and
    // would otherwise leave those of the package shown before.
    _showModel.Clear();
    _nextModelShow.Clear();
    _timerObj.Stop();
    const DynTaskData& package = *_dynTaskData;
    const ui::View group = bottom();

    // Both sprites start hidden; `ShowPackageModel` brings back the one that it needs.
    group.Text("TitleLab", package.name).Hide("SpriteTitle").Hide("SpriteModel");
    if (const auto title = PackageTextPart(package.desc, kTitlePart))
        ShowTexture(group["GiftTitle"], *title, PanelEnum::MoneyPackagePanel);
    if (const auto desc = PackageTextPart(package.desc, kDescPart))
        ShowTexture(group["GiftDesc"], *desc, PanelEnum::MoneyPackagePanel);
    const bool isSoulBoy = _packageType == PackageType::SoulBoy;
    group.Show("SoulBoyTitle", isSoulBoy).Show("GiftTitle", !isSoulBoy).Show("GiftDesc", !isSoulBoy);

    GameHelper::ShowCapitalData(group["Rewards/Grid"], package.taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    // A package that names no power and worth shows neither, rather than the figures of the package shown before.
    const std::vector<std::string> icon = PackageTextParts(package.icon);
    // The worth is part 1, so at least two parts are needed before both figures can be read.
    const bool hasFigures = icon.size() > kWorthPart;
    group.Show("FightPowerComponent", hasFigures).Show("WorthLab", hasFigures);
    if (hasFigures) {
        group.Text("FightPowerComponent/PowerValue", icon[kPowerPart])
            .Text("WorthLab", Format(TextPart(kPackageTexts, PackagePart::Worth), icon[kWorthPart]));
    }
    // Without a price the label of the package shown before would stay, so it goes.
    const ConfigCapital* price = package.taskEx->needCapitals.GetCapital();
    group.Show("PriceLab", price != nullptr);
    if (price) group.Text("PriceLab", Format(TextPart(kPackageTexts, PackagePart::Price), price->count.value));

    const bool onSale = DynTaskManager::Inst().CheckTime(package.type, package.subtype, nullptr, false, false);
    const bool bought = package.task()->rewardCount != 0;
    // A bought package shows its mark and never the buy button. `BuyDesc` depends on the sale
    // alone, so it can stand beside the mark.
    group.Show("HasBuy", bought).Show("BuyDesc", !onSale).Show("BuyBtn", !bought && onSale).Show("TimeLab", preview);
    panel().Show("TopGroup", preview);

    if (preview) {
        // The successor is found by adding one to the subtype, which relies on the series being
        // numbered without gaps.
        const DynTaskPtr next = DynTaskManager::Inst().GetDynTask(package.type, package.subtype + 1);
        if (next) ShowNextPackage(*next);
        else panel()["TopGroup"].Hide("PowerLab");
    }
    ShowPackageModel(package);
    _timerObj.Show(_dynTaskData, group.Find<ui::Label>("TimeLab"));
}

void MoneyPackagePanel::ShowNextPackage(const DynTaskData& next) {
    // Paths below are relative to this group, so "TopGroup/SpriteModel" means a child group of the
    // same name inside it.
    const ui::View top = panel()["TopGroup"];
    // The pictures of the package previewed before go, as the shown package's do.
    top.Hide("TopGroup/SpriteTitle").Hide("TopGroup/SpriteModel");
    const std::vector<std::string> icon = PackageTextParts(next.icon);
    // A package that names no power shows none, rather than the figure of the package previewed before.
    const bool hasPower = !icon.empty() && !icon[kPowerPart].empty();
    top.Show("PowerLab", hasPower);
    if (hasPower) top.Text("PowerLab", Format(TextPart(kPackageTexts, PackagePart::NextPower), icon[kPowerPart]));
    // The model needs part 2, so with fewer than three parts the preview ends at the power.
    if (icon.size() <= kItemPart) return;

    const u16 itemID = StringExtension::ToUInt16(icon[kItemPart]);
    _nextModelShow = ModelPreview(top["ModelShow"]);
    const Ref<Node> model = _nextModelShow.Show(GameHelper::ShowItemModel(itemID, _nextModelShow.holder()));
    top.Show("ModelShow", static_cast<bool>(model)).Show("TopGroup/SpriteModel", !model);
    const DCItem* item = DataConfigFactory::GetItem(itemID);
    // A model makes the flat picture needless; without an item there is no picture to take.
    if (model || !item) return;
    // A title's picture comes from `shape`, that of other items from `icon`, and each has its own
    // sprite node.
    if (IsTitle(*item)) {
        top.Show("TopGroup/SpriteTitle").Sprite("TopGroup/SpriteTitle", item->shape).Hide("TopGroup/SpriteModel");
    } else {
        top.Show("TopGroup/SpriteModel").Sprite("TopGroup/SpriteModel", item->icon).Hide("TopGroup/SpriteTitle");
    }
}

// Relies on `ShowPackageInfo` having cleared the old model and hidden both sprites, since it may
// return before touching either.
void MoneyPackagePanel::ShowPackageModel(const DynTaskData& package) {
    const auto part = PackageTextPart(package.icon, kItemPart);
    if (!part) return;
    const u16 itemID = StringExtension::ToUInt16(*part);
    _showModel = ModelPreview(panel()["ModelShow"]);
    const Ref<Node> model = _showModel.Show(GameHelper::ShowItemModel(itemID, _showModel.holder()));
    panel().Show("ModelShow", static_cast<bool>(model));
    const DCItem* item = DataConfigFactory::GetItem(itemID);
    if (!item) return;
    const ui::View group = bottom();
    group.Text("ShapeName", item->name);
    if (IsTitle(*item)) {
        // A title shows its sprite whether or not a model was made, while other items show theirs
        // only in place of a model.
        group.Show("SpriteTitle").Sprite("SpriteTitle", item->shape);
    } else {
        group.Sprite("SpriteModel", item->icon).Show("SpriteModel", !model);
    }
}

void MoneyPackagePanel::OnBuy() {
    if (_dynTaskData) PlatformManager::Inst().BuyProduct(_dynTaskData->type, _dynTaskData->subtype);
}

void MoneyPackagePanel::UpdateDynTask(DynTaskType type, Subtype) {
    // The subtype is ignored, because a change to any package of the series can alter which one is
    // shown.
    if (type == DynTaskType::Pay) ShowPanel();
}

}  // namespace ombrix
