/*
 * Lists the bag's stones that may go into one slot and shows the stone now in it. OnStart fixes
 * the slot in `_type` and the colour in `_isYellow`, then gathers the kinds to leave out, fills
 * the list and sets the layout. Refresh repeats that order, because GetMingGeList filters by
 * `_hasEquipType`. OnEquip only passes the request on; the equipment and item events bring the
 * redraw.
 */
#include "game/view/panels/fate/fate_equip_panel.h"

#include <algorithm>

#include "game/player/player_unit.h"
#include "game/social/prompts/fate_prompts.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/fate/fate_stones.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// Finer quality first, then more power at the present level, then the lower kind; a stone without a row of its
/// level is weighed by its kind alone.
bool IsBetter(const ItemPtr& left, const ItemPtr& right) {
    if (left->quality() != right->quality()) return left->quality() > right->quality();
    const DCNumericalEx* leftRow = fate::LevelRowOf(*left);
    const DCNumericalEx* rightRow = fate::LevelRowOf(*right);
    if (leftRow && rightRow) {
        const i64 leftPower = PowerOf(leftRow);
        const i64 rightPower = PowerOf(rightRow);
        // Equal powers fall through to the kind: at 500 each, kind 3 goes before kind 7.
        if (leftPower != rightPower) return leftPower > rightPower;
    }
    return left->subType() < right->subType();
}

}  // namespace

void FateEquipPanel::Describe(ClassBuilder<FateEquipPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnOpenNiMingPanel", &FateEquipPanel::OnOpenNiMingPanel);
}

void FateEquipPanel::OnStart(const Args& args) {
    // Returns before the listeners are set, so later item events do not redraw a panel that has no
    // slot.
    if (args.empty()) {
        panel().Hide("ScrollView").Hide("Current").Hide("NullItem");
        return;
    }
    _type = args.Get(0, EquipType::Max);
    // Counts on the enum placing the golden slots after the other fate slots.
    _isYellow = _type >= EquipType::YellowMingGe1;
    InitHasEquipType();
    ShowMingGeList();
    ShowEquipPanel();
    Listen<EventTypes::UpdateEquipItem>(&FateEquipPanel::UpdateEquipItem);
    Listen<EventTypes::UpdateItem>(&FateEquipPanel::UpdateItem);
}

void FateEquipPanel::InitHasEquipType() {
    _hasEquipType = prompt::HasFateEquipType(_type);
}

void FateEquipPanel::GetMingGeList() {
    _equipList = fate::BagStones(_isYellow);
    std::erase_if(_equipList, [this](const ItemPtr& stone) { return _hasEquipType.contains(stone->subType()); });
    // The sort is stable, so stones alike in quality, power and kind keep the order in which
    // BagStones gave them.
    std::ranges::stable_sort(_equipList, IsBetter);
}

void FateEquipPanel::ShowMingGeList() {
    GetMingGeList();
    FillRows(panel()["ScrollView/Grid"], "MinggeItem", _equipList,
             [this](Row row, const ItemPtr& stone) { ShowFateItem(row, stone); });
}

void FateEquipPanel::ShowFateItem(Row row, const ItemPtr& stone) {
    fate::ShowStoneEntry(row, *stone);
    const auto tips = [stone] { OpenPanel(PanelEnum::TipsPanel, {stone->id(), stone, 1u, false, TipsType::ItemTips}); };
    row.OnClick("IconItem", this, tips);
    // This also fills the card of the worn stone, so the button is bound only where the row has
    // one.
    if (row.Optional("YellowBtn")) row.OnClick("YellowBtn", this, [this, sn = stone->sn()] { OnEquip(sn); });
}

void FateEquipPanel::ShowEquipFate() {
    const ItemPtr stone = MainPlayer()->GetEquip(_type);
    if (!stone) return;
    panel().Show("Current").Show("Current/CurItem").Hide("NullItem");
    ShowFateItem(panel()["Current/CurItem"], stone);
}

void FateEquipPanel::ShowEquipPanel() {
    GetMingGeList();
    const bool any = !_equipList.empty();
    const bool worn = MainPlayer()->GetEquip(_type) != nullptr;
    panel().Show("ScrollView", any).Show("Current", any);
    if (any) panel().Show("Current/CurItem", worn);
    if (worn) ShowEquipFate();
    // Must stay last, because ShowEquipFate hides NullItem and shows Current again. With a worn
    // stone and no fitting one in the bag, both the card and NullItem end up visible.
    panel().Show("NullItem", !any);
}

void FateEquipPanel::OnEquip(u32 sn) {
    MainPlayer()->itemContainer().EquipItem(_type, sn);
}

void FateEquipPanel::Refresh() {
    InitHasEquipType();
    ShowMingGeList();
    ShowEquipPanel();
}

void FateEquipPanel::UpdateEquipItem(EquipType slot, bool) {
    if (slot == _type) Refresh();
}

void FateEquipPanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // An item that is gone from the container can no longer be asked for its type, so its update
    // counts as one of a stone; items of other types are ignored.
    if (!item || item->type() == ItemType::MingGe) Refresh();
}

void FateEquipPanel::OnOpenNiMingPanel() {
    // The fate panel is closed and opened again so that it starts with the Rebellious tab as its
    // argument.
    ClosePanel(PanelEnum::FatePanel, true);
    OpenPanel(PanelEnum::FatePanel, {ToNumber(FateTabType::Rebellious)});
    Close();
}

}  // namespace ombrix
