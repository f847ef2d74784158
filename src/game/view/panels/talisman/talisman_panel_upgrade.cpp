/*
 * Shows what the selected slot gives now and at its next level, and sends the request to raise it.
 * ShowUpgradeOrBag chooses between this page and the bag; ShowShengjiPanel then draws attributes
 * and cost. OnUpgrade repeats the checks on its own and changes no level itself: the page is
 * redrawn when UpdateNumerical hears of the new level. Costs are looked up by the level to be
 * reached, attributes by the level held.
 */
#include "game/view/panels/talisman/talisman_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// The columns differ only in x: the current attributes stand at 0 when alone and move 180 to the
// left when the next level is shown beside them.
constexpr Vec3 kColumnAlone{0, -74, 0};
constexpr Vec3 kColumnBesideNext{-180, -74, 0};

/// Its `stage` is the slot's highest level.
const DCNumerical* BaseRow(EquipType slot) {
    return DataConfigFactory::GetNumerical(NumericalType::TalismanGrid, slot, 0);
}

const DCDynamicEx* CostOf(u32 level) {
    return DataConfigExtraFactory::GetDynamicEx(DynamicDataType::TalismanUpgrade, level);
}

/// The first level gives only the talisman's own attributes.
AttrMap AttributesAt(u32 level, const ItemData& talisman, const OmbrixDataFunc& gain) {
    // With a gain of 10 and 100 on the talisman itself, level 1 gives 100 and level 5 gives 4 * 10
    // + 100 = 140.
    AttrMap gained = level > 1 ? GameHelper::MultiplyAttr(gain, level - 1) : AttrMap();
    return GameHelper::AddAttr(std::move(gained), talisman.itemCfgEx()->attributes);
}

void ShowAttrLine(Row line, AttributeType type, u32 value) {
    line.Text("Label", GameHelper::GetAttrText(type, value));
}

void ShowUpgradeCost(ui::View group, const DCDynamicEx* cost) {
    const ConfigCapital* material = cost ? cost->firstCapitals.GetCapital() : nullptr;
    // Without a cost row or a material the group keeps what it showed before.
    if (!material) return;
    const u32 held = MainPlayer()->itemContainer().GetItemCount(material->id);
    const std::string_view color = held < material->count ? TextColor::kLacking : TextColor::kEnough;
    const std::string heldText = GameHelper::GetColorText(std::to_string(held), color);
    // The outer colour applies to the slash and the need, while the held number has its own: 3 of
    // 5 reads "3/5" with the 3 in the lacking colour.
    group.Sprite("MaterialIcon", GameHelper::GetItemIcon(*material, /*isSmall=*/true))
        .Text("MaterialCount", Format("[{0}]{1}/{2}[-]", TextColor::kNeutral, heldText, material->count.value));
}

/// Unlike elsewhere, bound diamonds cannot stand in for the material.
bool CanPay(const OmbrixDataFunc& materials, bool isAutoBuy) {
    // With auto-buy on, this check stays quiet, because a lack of material may still be covered by
    // diamonds; the broadcast below then reports a lack of those.
    if (MainPlayer()->itemContainer().CheckItemByList(materials, /*isPrompt=*/!isAutoBuy)) return true;
    if (!isAutoBuy) return false;
    if (MainPlayer()->GetMoney(MoneyType::Diamond) >= auto_buy::Price(materials)) return true;
    AddBroadcast(TextOf(CommonText::kLackDiamonds));
    return false;
}

}  // namespace

void TalismanPanel::InitShengjiPanel() {
    if (_upgradePage) return;
    _upgradePage = LoadPage(panel()["UpgradeGroup"], "TalismanUpgradePanelComponent");
    _upgradePage.OnClick("MaterialGroup/BtnUpgrade", [this] { OnUpgrade(); }).OnClick("MaterialGroup/AutoBuy", [this] {
        OnAutoBuy();
    });
}

void TalismanPanel::ShowUpgradeOrBag() {
    const bool isEmpty = !MainPlayer()->GetEquip(selectedSlot());
    // ShowTab has already set these groups by tab alone; here the selected slot decides, so
    // exactly one of the upgrade page and the bag is visible.
    panel()
        .Show("UpgradeGroup", !isEmpty)
        .Show("TalismanBagGroup", isEmpty)
        .Show("TalismanBagGroup/Desc1", isEmpty)
        .Show("TalismanBagGroup/Desc2", !isEmpty);
    if (isEmpty) return ShowTalismanBag();
    // Must come first, as ShowShengjiPanel returns at once while the page is not loaded.
    InitShengjiPanel();
    ShowShengjiPanel();
}

void TalismanPanel::ShowShengjiPanel() {
    const ItemPtr worn = MainPlayer()->GetEquip(selectedSlot());
    const u32 level = LevelOf(selectedSlot());
    const DCNumerical* base = BaseRow(selectedSlot());
    // Also reached from the level event, when the slot may be empty; the page then stays as it
    // was.
    if (!_upgradePage || !worn || level == 0 || !base) return;
    const DCNumericalEx* gain =
        DataConfigExtraFactory::GetNumericalEx(NumericalType::Talisman, u32{worn->subType()}, worn->quality());
    if (!gain) return;

    const bool isTop = level == base->stage;
    _upgradePage.Show("MaxLabel", isTop).Show("MaterialGroup", !isTop).Show("NextAttrGroup", !isTop);
    _upgradePage["CurAttrGroup"]->SetLocalPosition(isTop ? kColumnAlone : kColumnBesideNext);

    const AttrMap current = AttributesAt(level, *worn, gain->attributes);
    FillSlots(_upgradePage["CurAttrGroup/AttrGrid"], current,
              [](Row line, const auto& attr) { ShowAttrLine(line, attr.first, attr.second); });
    if (level >= base->stage) return;

    // Line by line beside the current ones, so a type that only the gain has is not listed yet.
    AttrMap next = GameHelper::AddAttr(current, gain->attributes);
    // Walks the current attributes again so that both columns have the same lines in the same
    // order. One gain more equals the next level: 140 at level 5 becomes 150 at level 6.
    FillSlots(_upgradePage["NextAttrGroup/AttrGrid"], current,
              [&](Row line, const auto& attr) { ShowAttrLine(line, attr.first, next[attr.first]); });
    ShowUpgradeCost(_upgradePage["MaterialGroup"], CostOf(level + 1));
}

void TalismanPanel::OnUpgrade() {
    const EquipType slot = selectedSlot();
    const u32 level = LevelOf(slot);
    const DCNumerical* base = BaseRow(slot);
    // At the highest level there is nothing to buy, and a locked or empty slot cannot be raised.
    if (!MainPlayer()->GetEquip(slot) || level == 0 || !base || level == base->stage) return;
    const DCDynamicEx* cost = CostOf(level + 1);
    // Uses the wish last clicked on this page, not the stored switch that the tick shows.
    if (cost && CanPay(cost->firstCapitals, _isAutoBuy))
        MainPlayer()->UpdateNumerical(NumericalType::TalismanGrid, slot);
}

void TalismanPanel::OnAutoBuy() {
    // Only the wish flips here; the tick waits for the AutoBuy event.
    _isAutoBuy = !_isAutoBuy;
    MainPlayer()->UpdateNumerical(NumericalType::AutoBuy, 0, _isAutoBuy);
}

}  // namespace ombrix
