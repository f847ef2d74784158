/*
 * Draws the equipment grid of the role tab for one of two sets, plain or red, as `_redType` says.
 * `SlotAt` turns a row's index into a slot of that set, and `ShowEquip` draws the slot with its
 * dots. `ShowEquips` redraws the whole grid, while `UpdateEquipItem` redraws a single row and then
 * the one-key button, which depends on all rows together. Both leave at once while the role page
 * has not been loaded.
 */
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompts/role_prompts.h"
#include "game/view/panels/role/player_guides.h"
#include "game/view/panels/role/player_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// The worn piece is part of the price of the next, so only the difference has to be held.
bool CanAffordStep(const DCExchangeEx& current, u16 targetID, ExchangeType kind) {
    const DCExchangeEx* target = DataConfigExtraFactory::GetExchangeEx(targetID, kind);
    const DCItemEx* targetItem = DataConfigExtraFactory::GetItemEx(targetID);
    if (!target || !targetItem) return false;
    const ConfigCapital* spent = current.materials.GetCapital();
    const ConfigCapital* price = target->materials.GetCapital();
    if (!spent || !price) return false;

    ConfigCapital rest = *price;
    // The `min` keeps the difference from dropping below zero: a price of 50 with 20 spent leaves
    // 30, a price of 20 with 50 spent leaves 0.
    rest.count = price->count.value - std::min(price->count.value, spent->count.value);
    const ItemContainer& bags = MainPlayer()->itemContainer();
    return bags.CheckItem(&rest, false) && bags.CheckItemByList(targetItem->needNumerical, false);
}

bool CanExchangeUp(const ItemData& item) {
    const bool isRed = item.equipType() >= EquipType::RedWeapon;
    const ExchangeType kind = isRed ? ExchangeType::RedEquip : ExchangeType::OrangeEquip;
    const DCExchange* row = DataConfigFactory::GetExchange(item.id(), kind);
    const DCExchangeEx* current = DataConfigExtraFactory::GetExchangeEx(item.id(), kind);
    // Without an exchange row a red piece has no way up, while a plain one may still go from
    // purple to orange.
    if (row && current) return CanAffordStep(*current, row->referId, kind);
    return !isRed && PlayerManager::Inst().ShowPurpleChangeOrange(item) != 0;
}

bool HasBetterEquip(EquipType type) {
    return MainPlayer()->itemContainer().GetBetterEquipList().Get(type) != nullptr;
}

void OpenWornTips(EquipType type) {
    // The piece is looked up at the click, so a handler bound earlier opens whatever is worn by
    // then.
    if (const ItemPtr item = MainPlayer()->GetEquip(type)) {
        OpenPanel(PanelEnum::TipsPanel, {item->id(), item, 0, /*worn*/ true});
    }
}

void ShowEquip(Row slot, EquipType type) {
    const ItemPtr item = MainPlayer()->GetEquip(type);
    const bool isWorn = item != nullptr;
    slot.OnClick([type] { OpenWornTips(type); })
        .Touchable("", isWorn)
        .Show("EquipLvLab", isWorn)
        .Show("EquipImg", isWorn)
        .Show("Prompt", HasBetterEquip(type))
        .Show("UpEquip", isWorn && CanExchangeUp(*item));
    if (!isWorn) {
        // The remainder drops the offset of the red set, since the empty-slot pictures are asked
        // for by plain slot. Plain slots lie below `RedWeapon` and come out unchanged.
        const auto plainSlot = static_cast<EquipType>(ToNumber(type) % ToNumber(EquipType::RedWeapon));
        slot.Sprite("", GameHelper::GetUnEquipResName(plainSlot));
        return;
    }
    slot.Sprite("", GameHelper::GetQualityRes(item->quality()))
        .Sprite("EquipImg", item->itemCfg()->icon)
        .Text("EquipLvLab", TextOf(CommonText::kLevel, item->itemCfg()->level));
}

}  // namespace

EquipType PlayerPanel::SlotAt(int index) const {
    return SlotOf(showsRedSet() ? EquipType::RedWeapon : EquipType::Weapon, index);
}

bool PlayerPanel::IsInShownSet(EquipType type) const {
    // The upper bound is exclusive: with 10 rows, `SlotAt(9)` still belongs to the set and
    // `SlotAt(10)` does not.
    return type >= SlotAt(0) && type < SlotAt(equipGrid()->childCount());
}

void PlayerPanel::ShowEquips() {
    if (!_rolePanel) return;
    // The button and its dot stand for the other set.
    _rolePanel["TopGroup/RedEquipBtn"]
        .Sprite("", showsRedSet() ? "BtnEquip" : "BtnGodEquip")
        .Show("Prompt", showsRedSet() ? prompt::PlayerEquip() : prompt::PlayerRedEquip());
    ForEachRow(equipGrid(), [this](Row slot, int index) { ShowEquip(slot, SlotAt(index)); });
    ShowOneKeyButton();
}

void PlayerPanel::ShowOneKeyButton() {
    bool hasBetter = false;
    ForEachRow(equipGrid(), [&](Row, int index) { hasBetter |= HasBetterEquip(SlotAt(index)); });
    _rolePanel.Show("TopGroup/OneKeyBtnGroup/OneKeyBtn", hasBetter);
}

void PlayerPanel::ChangeRedEquip() {
    // `_redType` may hold any slot of its set; after a switch it is the first slot of the other
    // one.
    _redType = showsRedSet() ? EquipType::Weapon : EquipType::RedWeapon;
    ShowEquips();
}

void PlayerPanel::OnEquip() {
    FinishGuideStep(player_guide::kEquipAll);
    const ItemContainer& bags = MainPlayer()->itemContainer();
    for (const auto& [slot, item] : bags.GetBetterEquipList()) {
        // Better pieces for the hidden set stay in the bags, just as they do not light the button.
        if (item && IsInShownSet(slot)) bags.EquipItem(slot, item->sn());
    }
}

void PlayerPanel::UpdateEquipItem(EquipType type, bool) {
    if (_tabs.current() != PlayerTabType::Role || !_rolePanel) return;
    // The row is the distance from the set's first slot, so the range check must come first. A
    // slot of the other set has no row here.
    if (IsInShownSet(type)) ShowEquip(equipGrid().Child(ToNumber(type) - ToNumber(SlotAt(0))), type);
    ShowOneKeyButton();
}

void PlayerPanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // A missing item has left the bags, and the orange material counts towards exchanges, so
    // either can change the dots on several slots.
    if (!item || item->id() == GameConstant::GetValue(ConstantType::OrangeMaterialID)) ShowEquips();
}

}  // namespace ombrix
