/*
 * Runs the talisman panel's life cycle, its tabs and its events; the pages themselves are drawn by
 * other methods of the class. ShowTab sets which groups are visible and then loads or refreshes
 * the page of the current tab. Event handlers redraw only the parts that a change touches, mostly
 * after checking the tab. _tabs and _gridIdx are the state shared by all pages, so a slot chosen
 * on one tab stays chosen on the next.
 */
#include "game/view/panels/talisman/talisman_panel.h"

#include "game/player/player_unit.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

using enum TalismanTabType;

void TalismanPanel::OnStart(const Args& args) {
    // Bound first, because ShowTab and InitRedPoint below read the current tab and its buttons.
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, FaBao), [this] { ShowTab(); });
    auto_buy::SwitchOff();
    ShowFabaoGrid();
    ShowTab();
    InitRedPoint();

    Listen<EventTypes::UpdateNumerical>(&TalismanPanel::UpdateNumerical);
    Listen<EventTypes::DecomposeComplete>(&TalismanPanel::DecomposeComplete);
    Listen<EventTypes::TalismanMake>(&TalismanPanel::TalismanMake);
    Listen<EventTypes::UpdateItem>(&TalismanPanel::UpdateItem);
    Listen<EventTypes::UpdateEquipItem>(&TalismanPanel::UpdateEquipItem);

    _showModel = ModelPreview(panel()["FabaoGroup/ModelShow"]);
    _showModel.ShowMainPlayer();
}

void TalismanPanel::Destroy() {
    // The panel can be destroyed when there is no main player any more, and then the switch is
    // left alone.
    if (MainPlayer()) auto_buy::SwitchOff();
    DestroyShowModel();
}

void TalismanPanel::InitRedPoint() {
    AddPromptPoint(PromptType::FaBaoTab, _tabs.button(FaBao), 0, 0);
    AddPromptPoint(PromptType::FaBaoShengJiTab, _tabs.button(ShengJi), 0, 0);
    AddPromptPoint(PromptType::FaBaoDaZaoTab, _tabs.button(DaZao), 0, 0);
    AddPromptPoint(PromptType::FaBaoFenJieTab, _tabs.button(FenJie), 0, 0);
}

void TalismanPanel::ShowTab() {
    const TalismanTabType tab = _tabs.current();
    panel()
        .Show("FabaoGroup", tab == FaBao || tab == ShengJi)
        .Show("TalismanBagGroup", tab == FaBao || tab == DaZao)
        .Show("TalismanBagGroup/Desc1", tab == FaBao)
        .Show("TalismanBagGroup/Desc2", tab == DaZao)
        .Show("UpgradeGroup", tab == ShengJi)
        .Show("MakeGroup", tab == DaZao)
        .Show("ResolvePanelGroup", tab == FenJie);

    // Diamonds are only ever spent by a tick made on the tab in use.
    auto_buy::SwitchOff();
    // Both wishes restart at off together with the switch, so the next click on either tick asks
    // for on. On the first call both pages are still empty views.
    _isAutoBuy = _isAutoBuyMake = false;
    _upgradePage.Hide("MaterialGroup/AutoBuy/Select");
    _makePage.Hide("PerfectMakeGroup/AutoBuy/Select");

    switch (tab) {
        case FaBao:
            ShowTalismanBag();
            ShowFightPower();
            break;
        case ShengJi:
            // Replaces the visibility set above for UpgradeGroup and the bag when the selected
            // slot is empty, so it has to come after it.
            ShowUpgradeOrBag();
            ShowFightPower();
            break;
        case DaZao:
            ShowTalismanBag();
            InitDazaoPanel();
            ShowDazaoPanel();
            break;
        case FenJie:
            InitFenjiePanel();
            ShowResolvePanel();
            break;
    }
}

void TalismanPanel::ShowFightPower() {
    const u32 power = MainNumerical(NumericalType::FightPower, NumericalType::Talisman);
    ShowPower(panel()["FabaoGroup/TopGroup/FightPowerComponent"], power);
}

void TalismanPanel::UpdateNumerical(NumericalType type, Subtype subtype) {
    const TalismanTabType tab = _tabs.current();
    if (type == NumericalType::FightPower && subtype == NumericalType::Talisman) {
        ShowFightPower();
    } else if (type == NumericalType::ClientUseUpdate && subtype == NumericalType::TalismanGrid && tab == ShengJi) {
        ShowShengjiPanel();
        ShowFabaoGrid();
    } else if (type == NumericalType::AutoBuy) {
        if (tab == ShengJi) _upgradePage.Show("MaterialGroup/AutoBuy/Select", auto_buy::IsOn());
        if (tab == DaZao) _makePage.Show("PerfectMakeGroup/AutoBuy/Select", auto_buy::IsOn());
    } else if (type == NumericalType::Talisman && subtype == kPerfectForges) {
        ShowPerfectCount();
    }
}

void TalismanPanel::UpdateItem(ItemUpdateType /*type*/, u32 /*sn*/) {
    // The prompt marks on the slots depend on the bag and on the upgrade materials, so any item
    // change can alter them.
    if (_tabs.current() == FaBao) ShowFabaoGrid();
    // Also for a stack that has gone, or the last piece of a material would seem to be there still.
    if (_tabs.current() == DaZao) ShowMaterialCounts();
}

void TalismanPanel::UpdateEquipItem(EquipType slot, bool /*isWorn*/) {
    const ItemPtr worn = MainPlayer()->GetEquip(slot);
    // Only a talisman now worn in the selected slot is handled; the slot is redrawn and the
    // talisman's row leaves the bag list.
    if (slot != selectedSlot() || !worn) return;
    ShowFabaoGridItem(_gridIdx);
    RemoveBagItem(worn->sn());
}

void TalismanPanel::TalismanMake(const ItemPtr& talisman) {
    if (_tabs.current() == FenJie) {
        // ShowResolvePanel hides this grid while the bag is empty, so it is shown again before the
        // new row goes in.
        AddBagItem(talisman, {}, _resolvePage["ScrollView/Grid"].Show(""), /*sort=*/true);
        return;
    }
    AddBagItem(talisman, {}, bagGrid(), /*sort=*/true);
    ShowFabaoGrid();
}

void TalismanPanel::DecomposeComplete() {
    if (_tabs.current() == FenJie) ShowResolvePanel();
}

}  // namespace ombrix
