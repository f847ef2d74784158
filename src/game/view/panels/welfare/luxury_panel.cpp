/*
 * Sells a run of pay packages through one tab each and draws the chosen one with its rewards,
 * price, sale state and monster model. Opening picks a starting package, builds the tabs from the
 * activity manager's data and draws the page. A tab change then redraws the page, while an
 * activity update for the chosen package renews only its buttons. The chosen subtype is the state
 * they share: drawing, buying and the update filter each go by it, and the package is looked up
 * again instead of being kept.
 */
#include "game/view/panels/welfare/luxury_panel.h"

#include "engine/core/string_extension.h"
#include "game/data/derived_rows.h"
#include "game/net/platform_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr u32 kFirstPackage = ToNumber(PaySubType::PayOpenBigGift1);
constexpr u32 kLastPackage = ToNumber(PaySubType::PayOpenBigGift8);
// Counting and indexing this way needs the eight subtypes to be consecutive numbers.
constexpr int kPackageCount = kLastPackage - kFirstPackage + 1;
/// The activity tab of the offer as a whole.
constexpr u32 kLuxuryTab = 3;

constexpr TextId kDayText{324};
constexpr TextId kPackageTexts{513};  // the price, then the day from which a package is sold
constexpr i32 kPricePart = 0;
constexpr i32 kOpensPart = 1;

DynTaskPtr Package(u32 subtype) {
    return DynTaskManager::Inst().GetDynTask(DynTaskType::Pay, subtype);
}

bool IsOnSale(u32 subtype) {
    return DynTaskManager::Inst().CheckTime(DynTaskType::Pay, subtype, nullptr, false, false);
}

bool IsBought(const DynTaskData& package) {
    return package.task()->rewardCount != 0;
}

/// The first package on sale and not yet bought; else the last one; 0 when that is missing too.
u32 FirstPackage() {
    // A package that is missing, closed or bought is passed over: with the first two bought and
    // the third on sale, the third is returned.
    for (u32 subtype = kFirstPackage; subtype <= kLastPackage; ++subtype) {
        const DynTaskPtr package = Package(subtype);
        if (package && IsOnSale(subtype) && !IsBought(*package)) return subtype;
    }
    return Package(kLastPackage) ? kLastPackage : 0;
}

}  // namespace

void OpenServerLuxuryPanel::OnStart(const Args&) {
    _player = MainPlayer();
    if (!_player) return;
    _subType = FirstPackage();
    // With no package to show, the panel ends here without tabs, click handler or listener.
    if (_subType == 0) return;

    _tabs.Reset(_subType, [this] {
        // The choice is copied first, because the drawing reads `_subType` and not the tab bar.
        _subType = _tabs.current();
        ShowPackagePanel();
    });
    ForEachRow(bottom()["PackageTabs/Grid"], [this](Row tab, int index) {
        // The row's position gives its package, so row 2 stands for `kFirstPackage + 2`. Rows
        // beyond the last package, or without data, never join the tab bar.
        const u32 subtype = kFirstPackage + index;
        const DynTaskPtr package = index < kPackageCount ? Package(subtype) : nullptr;
        if (!package) return;
        tab.Show("Lock", !IsOnSale(subtype))
            .Text("Lab", TextOf(kDayText, GameHelper::GetChineseNumerals(StringExtension::ToUInt32(package->desc))));
        OmbrixParamBinder::BindParams(tab, {subtype});
        _tabs.Add(tab, subtype);
    });
    // The offer and the model preview must be in place before the first drawing, which uses both.
    _data = DynTaskManager::Inst().GetDynTask(DynTaskType::TabType, kLuxuryTab);
    _showModel = ModelPreview(panel()["ModelShow"]);
    ShowPackagePanel();

    OnClick("Panel/BottomGroup/BuyBtn", &OpenServerLuxuryPanel::OnBuy);
    Listen<EventTypes::UpdateDynTask>(&OpenServerLuxuryPanel::UpdateDynTask);
}

void OpenServerLuxuryPanel::Destroy() {
    _timerObj.Stop();
    DestroyModel();
}

void OpenServerLuxuryPanel::ShowPackagePanel() {
    // Cleared before the lookup, so a missing package does not leave the model of the tab before.
    DestroyModel();
    const DynTaskPtr package = Package(_subType);
    if (!package) return;
    const ui::View group = bottom();

    GameHelper::ShowCapitalData(
        group["Rewards/Grid"], package->taskEx->rewards,
        {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true, .isShowMaterial = false});
    // Without a price the last package's would stay.
    const ConfigCapital* price = package->taskEx->needCapitals.GetCapital();
    group.Text("Desc", price ? TextPart(kPackageTexts, kPricePart, price->count.value) : std::string());
    ShowSaleState(*package);

    // Without its monster a package shows no model, and that showing starts no countdown.
    const u16 monsterID = StringExtension::ToUInt16(package->icon);
    if (!DataConfigFactory::GetMonster(monsterID)) return;
    _showModel.ShowMonster(monsterID);
    _timerObj.Show(_data, group.Find<ui::Label>("TimeLab"));
}

void OpenServerLuxuryPanel::ShowSaleState(const DynTaskData& package) {
    const bool open = IsOnSale(package.subtype);
    const bool bought = IsBought(package);
    const ui::View group = bottom();
    // Exactly one of the three shows. A package not on sale gets the label even when it was
    // bought.
    group.Show("BuyBtn", open && !bought).Show("SellOut", open && bought).Show("PackageLab", !open);
    if (!open) group.Text("PackageLab", TextPart(kPackageTexts, kOpensPart, package.desc));
}

void OpenServerLuxuryPanel::OnBuy() {
    if (Package(_subType)) PlatformManager::Inst().BuyProduct(DynTaskType::Pay, _subType);
}

void OpenServerLuxuryPanel::UpdateDynTask(DynTaskType type, Subtype subtype) {
    // Updates of other packages can be dropped, since their state is read afresh when their tab is
    // chosen.
    if (type != DynTaskType::Pay || subtype != _subType) return;
    if (const DynTaskPtr package = Package(_subType)) ShowSaleState(*package);
}

}  // namespace ombrix
