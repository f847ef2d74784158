/*
 * Lists the first pieces of the equipment bag and smelts the ones ticked. Ticks are kept as serial
 * numbers in _smeltArr, and SmeltComplete rebuilds both the list and the selection.
 */
#include "game/view/panels/bag/select_smelt_panel.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr size_t kMostListed = 12;

void ShowEquipData(Row row, const ItemData& item) {
    row.Sprite("IconItem", GameHelper::GetQualityRes(item.quality()))
        .Sprite("IconItem/Icon", item.itemCfg()->icon)
        .Text("EquipName", GameHelper::GetQualityText(item.name(), item.quality()))
        .Text("EquipPowerNum",
              TextOf(CommonText::kRowPower, GameHelper::CalculateFightPower(item.itemCfgEx()->attributes)))
        .Checked("", false);
}

}  // namespace

void SelectSmeltPanel::OnStart(const Args&) {
    ShowEquip();
    OnClick("Panel/SmeltBtn", &SelectSmeltPanel::OnSmelt);
    Listen<EventTypes::SmeltComplete>(&SelectSmeltPanel::ShowEquip);
}

void SelectSmeltPanel::ShowEquip() {
    // The rows are drawn again unticked, so the selection has to start empty with them.
    _smeltArr.clear();
    ItemList pieces = MainPlayer()->itemContainer().GetItemList(ItemContainerType::EquipBag);
    // Taking the smaller size keeps resize from growing the list with null items: 30 pieces become
    // 12, and 5 stay 5.
    pieces.resize(std::min(pieces.size(), kMostListed));
    FillRows(panel()["ScrolView/Grid"], "SelectSmeltItem", pieces, [this](Row row, const ItemPtr& item) {
        ShowEquipData(row, *item);
        row.OnClick(this, [this, sn = item->sn()] { OnSelectSmelt(sn); });
    });
}

void SelectSmeltPanel::OnSelectSmelt(u32 sn) {
    // A click toggles: erasing nothing means the piece was not ticked, so it is added.
    if (std::erase(_smeltArr, sn) == 0) _smeltArr.push_back(sn);
}

void SelectSmeltPanel::OnSmelt() {
    MainPlayer()->itemContainer().SmeltItem(_smeltArr);
}

}  // namespace ombrix
