/*
 * Shows one bag per tab and keeps the visible one up to date. Changing tab loads the page, binds
 * the one shared set of cells to it and fills them from the container that belongs to the tab.
 * Item events then change single entries instead of showing the whole bag again, so the scroll
 * position is not reset. The slot count is redrawn after item events and after a change in bag
 * size.
 */
#include "game/view/panels/bag/bag_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/role_prompts.h"
#include "game/view/panels/bag/bag_slots.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

ItemContainerType BagOf(BagTabType tab) {
    switch (tab) {
        case BagTabType::Item: return ItemContainerType::ItemBag;
        case BagTabType::Mingge: return ItemContainerType::MingGeBag;
        case BagTabType::Fuwen: return ItemContainerType::RuneBag;
        // The equipment tab comes here, as does a value without a case of its own.
        default: return ItemContainerType::EquipBag;
    }
}

}  // namespace

void BagPanel::OnStart(const Args& args) {
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, BagTabType::Equip), [this] { ShowTab(); });
    ShowTab();
    AddPromptPoint(PromptType::EquipBagTab, _tabs.button(BagTabType::Equip), 0, 0);
    AddPromptPoint(PromptType::ItemBagTab, _tabs.button(BagTabType::Item), 0, 0);
    Listen<EventTypes::UpdateItem>(&BagPanel::UpdateItem);
    Listen<EventTypes::UpdateNumerical>(&BagPanel::UpdateNumerical);
}

ItemList BagPanel::items() const {
    return MainPlayer()->itemContainer().GetItemList(BagOf(_tabs.current()));
}

void BagPanel::ShowTab() {
    const bool isEquip = _tabs.current() == BagTabType::Equip;
    panel().Show("EquipBagPanelGroup", isEquip).Show("ItemBagPanelGroup", !isEquip);
    if (isEquip) {
        ShowEquipPage();
    } else {
        ShowItemPage();
    }
}

void BagPanel::ShowEquipPage() {
    _equipBagPanel = LoadPage(panel()["EquipBagPanelGroup"], "EquipBagPanelComponent");
    if (!_equipBagPanel) return;
    _equipBagPanel.OnClick("AddBagBtn", this, [this] { OnAddBag(); })
        .OnClick("SmeltBtn", this, [this] { OnSmeltPanel(); })
        .Show("SmeltBtn/Prompt", prompt::Smelt());
    ShowSlotCount();
    _cells.Bind(_equipBagPanel);
    ShowBag();
}

void BagPanel::ShowItemPage() {
    const ui::View page = LoadPage(panel()["ItemBagPanelGroup"], "ItemBagPanelComponent");
    if (!page) return;
    _cells.Bind(page);
    // Bind leaves the page empty until then. ShowBag asks for the current tab's items when it
    // runs, so a tab change in the meantime does not bring in the wrong bag.
    NextFrame(&BagPanel::ShowBag);
}

void BagPanel::ShowSlotCount() {
    // The label is on the equipment page, but item events call this on the other tabs too, where
    // items() would count a different bag.
    if (_tabs.current() != BagTabType::Equip) return;
    _equipBagPanel.Text("BagItemNum", Format("{0}/{1}", items().size(), bag_slots::Total()));
}

void BagPanel::OnAddBag() {
    // Checked before opening, since AddBagPanel starts with one row already chosen.
    if (bag_slots::Total() < bag_slots::Limit()) {
        OpenPanel(PanelEnum::AddBagPanel);
    } else {
        BroadcastManager::Inst().AddBroadcast(bag_slots::AtLimitText(), /*isMousePos=*/true, TextColor::kLacking);
    }
}

void BagPanel::OnSmeltPanel() {
    OpenPanel(PanelEnum::SmeltPanel);
    Close();
}

void BagPanel::UpdateItem(ItemUpdateType type, u32 sn) {
    switch (type) {
        case ItemUpdateType::AddType: AddBagItem(sn); break;
        case ItemUpdateType::UpdateType: _cells.UpdateCount(sn); break;
        case ItemUpdateType::RemoveType: _cells.Remove(sn); break;
    }
    ShowSlotCount();
}

void BagPanel::AddBagItem(u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    const ItemList list = items();
    const bool isInThisBag = std::ranges::find(list, item) != list.end();
    // The event covers all containers, so the item may belong to another tab. Finding it in the
    // list also proves the list is not empty, which front() relies on, so the two tests must stay
    // in this order.
    if (isInThisBag && list.front()->type() == item->type()) _cells.Append(item);
}

void BagPanel::UpdateNumerical(NumericalType type, u32) {
    if (type == NumericalType::BackpackGridCount) ShowSlotCount();
}

}  // namespace ombrix
