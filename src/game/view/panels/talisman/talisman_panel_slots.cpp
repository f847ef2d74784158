/*
 * Draws the talisman slots and the bag, and answers clicks on them. A slot's level decides whether
 * it is locked, and the worn talisman decides its look and its prompt mark. _gridIdx names the
 * selected slot, which the tips and the upgrade page work on. Bag rows are made by AddBagItem for
 * the bag and the resolve page alike, and each carries its item's sn, by which RemoveBagItem finds
 * it again.
 */
#include "game/view/panels/talisman/talisman_panel.h"

#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/view/panels/talisman/talisman_look.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr int kNotOpenYet = 1;
constexpr TextId kEmptySlot{153};
constexpr TextId kOpensAt{156};
/// Rows are named downwards from here, so a grid that sorts by name has the newest first.
constexpr int kRowNameBase = 10'000;

bool CanRaise(u32 level) {
    // Costs are stored under the level to be reached, so going from 4 to 5 reads row 5. Beyond the
    // last row there is no cost and no prompt.
    const DCDynamicEx* cost = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::TalismanUpgrade, level + 1);
    return cost && MainPlayer()->itemContainer().CheckItemByList(cost->firstCapitals, /*isPrompt=*/false);
}

void ShowUnlockTerms(Row item, EquipType slot) {
    const DCNumericalEx* terms = DataConfigExtraFactory::GetNumericalEx(NumericalType::TalismanGrid, slot, 0);
    if (!terms) return;
    // A term that the row does not list is shown as 0.
    u32 level = 0;
    u32 vipLevel = 0;
    for (const ConfigCapital* term : terms->needNumerical.capitals()) {
        if (NumericalTypeOf(*term) == NumericalType::Level) level = term->count;
        if (NumericalTypeOf(*term) == NumericalType::VIPLevel) vipLevel = term->count;
    }
    item.Text("Lock/ActivateLab", TextOf(kOpensAt, level, vipLevel));
}

}  // namespace

EquipType TalismanPanel::SlotAt(int index) {
    return SlotOf(EquipType::FaBao1, index);
}

u32 TalismanPanel::LevelOf(EquipType slot) {
    return MainNumerical(NumericalType::TalismanGrid, slot);
}

ItemList TalismanPanel::BagTalismans() {
    return MainPlayer()->itemContainer().GetItemList(ItemContainerType::FabaoBag);
}

void TalismanPanel::ShowFabaoGrid() {
    ForEachRow(slotRow(), [this](Row item, int index) {
        ShowFabaoGridItem(index);
        // Set on locked slots too, so that a click on one can tell the player that it is not open
        // yet.
        item.OnClick([this, index] { OnSelectGrid(index); });
    });
    ShowSelection();
}

void TalismanPanel::ShowFabaoGridItem(int index) {
    const Row item = slotRow().Child(index);
    const EquipType slot = SlotAt(index);
    const u32 level = LevelOf(slot);
    // Level 0 means locked. The prompt is hidden before the early return below, so a locked slot
    // never keeps an old mark.
    item.Show("Lock", level == 0).Show("Active", level != 0).Hide("Prompt");
    if (level == 0) return ShowUnlockTerms(item, slot);

    const ItemPtr worn = MainPlayer()->GetEquip(slot);
    const ui::View active = item["Active"];
    active.Show("LevelBg", worn != nullptr).Show("Icon", worn != nullptr);
    if (worn) {
        ShowTalismanLook(active, *worn);
        active.Text("LevelBg/Level", level);
    } else {
        active.Sprite("Quality", "Waikuang").Text("Name", TextOf(kEmptySlot));
    }
    // A worn talisman prompts when its next level can be paid for, an empty slot when the bag has
    // something to put in.
    item.Show("Prompt", worn ? CanRaise(level) : !BagTalismans().empty());
    // For an empty slot the handler holds null, and OnOpenFabaoTips then does nothing.
    item.OnClick("Select", [this, worn] { OnOpenFabaoTips(worn, /*isWorn=*/true); });
}

void TalismanPanel::ShowSelection() {
    ForEachRow(slotRow(), [this](Row item, int index) { item.Checked("", index == _gridIdx); });
}

void TalismanPanel::OnSelectGrid(int index) {
    if (LevelOf(SlotAt(index)) == 0) {
        AddBroadcast(TextPart(CommonText::kSlotStates, kNotOpenYet));
        // _gridIdx has not moved, so this puts the check mark back on the old slot, one frame
        // after the click on the locked one.
        NextFrame([this] { ShowSelection(); });
        return;
    }
    _gridIdx = index;
    // The other tabs show nothing that depends on the selected slot, so storing the index is
    // enough for them.
    if (_tabs.current() != TalismanTabType::ShengJi) return;
    ShowUpgradeOrBag();
    ShowFabaoGridItem(index);
}

void TalismanPanel::ShowTalismanBag() {
    ListBag(panel()["TalismanBagGroup"]);
}

void TalismanPanel::ListBag(ui::View parent) {
    const ui::View grid = parent["ScrollView/Grid"];
    ClearRows(grid);
    // Rows are added without sorting, and the grid is laid out once after the loop instead of once
    // for each row.
    for (const ItemPtr& talisman : BagTalismans()) AddBagItem(talisman, {}, grid, /*sort=*/false);
    grid.Find<ui::Grid>("")->Reposition();
    parent.Find<ui::ScrollView>("ScrollView")->ResetPosition();
}

void TalismanPanel::AddBagItem(const ItemPtr& data, Row bagItem, ui::View grid, bool sort) {
    if (data->type() != ItemType::Talisman) return;
    const Row row = bagItem ? bagItem : AddRow(grid, "TalismanItem");
    // The count already includes this row: the first is named 9999, the second 9998. The name has
    // to be set before the grid is laid out.
    row->SetName(std::to_string(kRowNameBase - grid->childCount()));
    if (sort) grid.Find<ui::Grid>("")->Reposition();

    ShowTalismanLook(row, *data);
    row.Sprite("Lock", GameHelper::GetLockRes(data->hasLock()))
        .OnClick("Quality", [this, data] { OnOpenFabaoTips(data, /*isWorn=*/false); })
        .OnClick("Lock", [this, row, sn = data->sn()] { OnLock(row, sn); });
    // RemoveBagItem reads this as u32, so the type bound here must stay the same.
    OmbrixParamBinder::BindParams(row, {data->sn()});
}

void TalismanPanel::RemoveBagItem(u32 sn) {
    for (const Ref<Node>& row : bagGrid()->children()) {
        // Destroyed at once, so that the layout below no longer counts the row.
        if (OmbrixParamBinder::GetParam<u32>(row) == sn) GameResManager::Inst().DestroyObject(row, /*imm=*/true);
    }
    bagGrid().Find<ui::Grid>("")->Reposition();
}

void TalismanPanel::OnOpenFabaoTips(const ItemPtr& talisman, bool isWorn) {
    if (!talisman) return;
    constexpr bool kCanWear = true;
    OpenPanel(PanelEnum::TipsPanel, {talisman->id(), talisman, selectedSlot(), isWorn, TipsType::ItemTips, kCanWear});
}

void TalismanPanel::OnLock(Row row, u32 sn) {
    // Looked up again by sn, since the item may have left the container after the row was made.
    const ItemPtr talisman = MainPlayer()->itemContainer().GetItem(sn);
    if (!talisman) return;
    talisman->SetHasLock(!talisman->hasLock());
    row.Sprite("Lock", GameHelper::GetLockRes(talisman->hasLock()));
    // Decomposing skips locked talismans, so a changed lock can change that tab's prompt.
    UpdatePrompt(PromptType::FaBaoFenJieTab);
}

}  // namespace ombrix
