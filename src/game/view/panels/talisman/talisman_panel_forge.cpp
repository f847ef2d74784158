/*
 * Runs the forging page with its common and perfect forge. InitDazaoPanel loads the page once,
 * ShowMakeMaterials sets the icons once, and the counts are refreshed on each visit and, through
 * UpdateItem, on item changes. The forge buttons pass the request to the item container; the
 * result comes back as a TalismanMake event. Costs come from one configuration row, so without it
 * the page stays unfilled and a perfect forge is not sent.
 */
#include "game/view/panels/talisman/talisman_panel.h"

#include "game/player/player_unit.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kCountOfTotal{154};
constexpr u64 kDiamondsPerPerfectPiece = 800;
constexpr std::array kCommonIcons{"CommonMakeGroup/IconItem1", "CommonMakeGroup/IconItem2"};
constexpr std::string_view kPerfectIcon = "PerfectMakeGroup/IconItem";

/// Its first list pays for a common forge, its second for a perfect one.
const DCDynamicEx* ForgeRow() {
    return DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::Talisman);
}

void ShowMaterialCount(ui::View icon) {
    const auto* material = OmbrixParamBinder::GetParam<const ConfigCapital*>(icon);
    // An icon whose material was never set has no bound parameter and keeps its text.
    if (!material) return;
    const u32 held = MainPlayer()->itemContainer().GetItemCount(material->id);
    // One piece is the fixed requirement on display: 0 held reads "0/1" in the lacking colour, 3
    // held reads "3/1" in the other.
    GameHelper::SetTextColor(icon.Find<ui::Label>("Count"), held >= 1 ? TextColor::kEnough : TextColor::kLacking,
                             Format("{0}/1", held));
}

bool HoldsOrCanBuy(const OmbrixDataFunc& materials) {
    if (MainPlayer()->itemContainer().CheckItemByList(materials, /*isPrompt=*/false)) return true;
    // Prices the full count, not the shortfall: a cost of 2 pieces takes 1600 diamonds even if one
    // piece is held, and 1599 are too few.
    return MainPlayer()->GetMoney(MoneyType::Diamond) >= kDiamondsPerPerfectPiece * FirstCount(materials);
}

}  // namespace

void TalismanPanel::InitDazaoPanel() {
    // The page outlives a change of tab, so later visits keep it and its click handlers.
    if (_makePage) return;
    _makePage = LoadPage(panel()["MakeGroup"], "TalismanMakePanelComponent");
    _makePage.OnClick("CommonMakeGroup/BtnMake", [this] { OnCommonMake(); })
        .OnClick("PerfectMakeGroup/BtnMake", [this] { OnPerfectMake(); })
        .OnClick("PerfectMakeGroup/AutoBuy", [this] { OnAutoBuyMakeMaterial(); })
        .OnClick("BtnIllustration", [this] { OnOpenIllustrationPanel(); });
}

void TalismanPanel::ShowDazaoPanel() {
    if (!ForgeRow()) return;
    // The flag is set only once the row exists, so a visit without the row does not use up the one
    // filling. Counts follow, as they read the material from each icon.
    if (!std::exchange(_initMakeMaterial, true)) ShowMakeMaterials();
    ShowMaterialCounts();
    ShowPerfectCount();
}

void TalismanPanel::ShowMakeMaterials() {
    const DCDynamicEx& costs = *ForgeRow();
    for (int index = 0; index < Count(kCommonIcons); ++index) {
        const ConfigCapital* material = costs.firstCapitals.GetCapital(index);
        if (!material) continue;
        GameHelper::ShowItemData(_makePage[kCommonIcons[index]], *material, {.isShowName = true});
        // The handler keeps the pointer, not a copy, so the configuration row must live as long as
        // the page. Child N of LinkGrid has to belong to common icon N.
        _makePage["CommonMakeGroup/LinkGrid"].Child(index).OnClick([this, material] { OnGetMaterial(*material); });
    }
    if (const ConfigCapital* material = costs.secondCapitals.GetCapital()) {
        GameHelper::ShowItemData(_makePage[kPerfectIcon], *material, {.isShowName = true});
    }
}

void TalismanPanel::ShowMaterialCounts() {
    for (const char* icon : kCommonIcons) ShowMaterialCount(_makePage[icon]);
    ShowMaterialCount(_makePage[kPerfectIcon]);
}

void TalismanPanel::ShowPerfectCount() {
    _makePage.Text("PerfectMakeGroup/Count",
                   TextOf(kCountOfTotal, MainNumerical(NumericalType::Talisman, kPerfectForges),
                          GameConstant::GetValue(ConstantType::RedTalismanCount)));
}

void TalismanPanel::OnGetMaterial(const ConfigCapital& material) {
    OpenMaterialSources(material, panelType(), _tabs.current());
}

void TalismanPanel::OnCommonMake() {
    MainPlayer()->itemContainer().TalismanMake(/*isHigh=*/false, /*isAutoBuy=*/false);
}

void TalismanPanel::OnPerfectMake() {
    const DCDynamicEx* costs = ForgeRow();
    if (!costs) return;
    // The request goes out in either case. Auto-buy is allowed only if the stored switch is on and
    // the material or the diamonds suffice.
    MainPlayer()->itemContainer().TalismanMake(/*isHigh=*/true,
                                               auto_buy::IsOn() && HoldsOrCanBuy(costs->secondCapitals));
}

void TalismanPanel::OnAutoBuyMakeMaterial() {
    _isAutoBuyMake = !_isAutoBuyMake;
    // The tick does not change here; UpdateNumerical sets it when the AutoBuy event arrives.
    MainPlayer()->UpdateNumerical(NumericalType::AutoBuy, 0, _isAutoBuyMake);
}

void TalismanPanel::OnOpenIllustrationPanel() {
    OpenPanel(PanelEnum::TalismanIllustrationPanel);
}

}  // namespace ombrix
