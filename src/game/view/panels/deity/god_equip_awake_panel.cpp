/*
 * Shows a worn god piece beside the form it awakens into, with the cost, and sends the exchange
 * when the button is tapped. OnStart fixes the slot, binds the button and draws both halves.
 * ShowUpgrade follows the exchange row of the worn piece to the next item and keeps its id in
 * _exchangeID, which OnAwake relies on. The cost is worked out again at the tap, so the piece worn
 * at that moment decides the refund.
 */
#include "game/view/panels/deity/god_equip_awake_panel.h"

#include "game/player/player_unit.h"
#include "game/view/panels/deity/god_equip_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr ExchangeType kExchange = ExchangeType::RedEquip;

/// The quality is the piece's own, which for a worn piece may differ from its row's.
void ShowPiece(ui::View cell, const DCItem& item, EquipQuality quality, u32 level) {
    cell.Sprite("", GameHelper::GetQualityRes(ToNumber(quality)))
        .Sprite("ItemIcon", item.icon)
        .Text("EquipName", item.name)
        .Text("ItemNameLab", Format("Lv.{0}", level));
}

void ShowBaseAttrs(ui::View grid, const DCItemEx& item) {
    ShowAttrSlots(
        grid, item.attributes,
        [](const ConfigAttribute& attr) { return GameHelper::GetAttrText(&attr, AttrSignType::Plus); }, "Label");
}

}  // namespace

void GodEquipAwakePanel::OnStart(const Args& args) {
    if (!args.Has(0)) return;
    _type = args.Get(0, EquipType::RedWeapon);
    panel().OnClick("YellowBtn", this, [this] { OnAwake(); });
    ShowCurrentItem();
    ShowUpgrade();
}

void GodEquipAwakePanel::ShowCurrentItem() {
    const ItemPtr piece = MainPlayer()->GetEquip(_type);
    if (!piece || !piece->itemCfg()) return;
    ShowPiece(panel()["EquipGroup/CurItem"], *piece->itemCfg(), piece->quality(), piece->level());
    // A piece without an extended row still gets its picture; only the attribute grid is left as
    // it was.
    if (piece->itemCfgEx()) ShowBaseAttrs(panel()["AttributeGroup/CurrentAttrGrid"], *piece->itemCfgEx());
}

void GodEquipAwakePanel::ShowUpgrade() {
    const ItemPtr piece = MainPlayer()->GetEquip(_type);
    const DCExchange* link = piece ? DataConfigFactory::GetExchange(piece->id(), kExchange) : nullptr;
    if (!link) return;
    // Stays 0 if the slot is empty or its piece has no exchange row, since the method returns
    // before this line.
    _exchangeID = link->referId;
    const DCItem* next = DataConfigFactory::GetItem(_exchangeID);
    const DCItemEx* nextEx = DataConfigExtraFactory::GetItemEx(_exchangeID);
    if (!next || !nextEx) return;
    ShowPiece(panel()["EquipGroup/UpgradeItem"], *next, next->quality, next->level);
    ShowBaseAttrs(panel()["AttributeGroup/NextAttrGrid"], *nextEx);

    // The count already has the worn piece's refund taken off: a price of 10 with a refund of 4 is
    // shown as *6.
    const std::optional<ConfigCapital> need = AwakeNeed(_exchangeID, piece.get());
    const DCItem* material = need ? DataConfigFactory::GetItem(need->id) : nullptr;
    if (!material) return;
    const ui::View cost = panel()["ConsumptionGroup"];
    cost.Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(material->quality)))
        .Sprite("IconItem/ItemIcon", material->icon)
        .Text("NeedCapital", material->name)
        .Text("NeedCapital/Label", Format("*{0}", need->count.value));
    // The id is copied into the callback because `need` is a local that ends with this method.
    FollowHoldings(cost["HaveCapital/Label"], [id = need->id] { return std::to_string(HeldCount(id)); });
    GameHelper::SetOutputLink(cost.Find<ui::Label>("Source/LinkLabel"), need->id);
}

void GodEquipAwakePanel::OnAwake() {
    const std::optional<ConfigCapital> need = AwakeNeed(_exchangeID, MainPlayer()->GetEquip(_type).get());
    if (!need) return;
    // The container tests the next piece's level condition and this need, each with its prompt.
    if (MainPlayer()->itemContainer().ExchangeItem(_exchangeID, kExchange, /*checkEquip=*/true, 1, &*need)) {
        // Reached only if the container accepted the exchange; after a refusal the panel stays
        // open.
        ClosePanel(PanelEnum::GodEquipAwakePanel, true);
    }
}

}  // namespace ombrix
