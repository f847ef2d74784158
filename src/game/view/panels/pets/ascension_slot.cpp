/*
 * Draws one equipment slot into a row the caller provides, from the worn piece or from the slot's
 * empty look.
 */
#include "game/view/panels/pets/ascension_slot.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u16 kEmptySlotLooks = 135;  // UI configuration: the empty look of each slot

}  // namespace

void ShowAscensionSlot(ui::View row, EquipType slot, std::string_view icon, std::string_view grade) {
    const ItemPtr worn = MainPlayer()->GetEquip(slot);
    // A piece without a config row is treated as an empty slot.
    const bool hasPiece = worn && worn->itemCfg();
    if (hasPiece) {
        row.Sprite(icon, worn->itemCfg()->icon)
            .Text(grade, Format("{0}j", worn->level()))
            .Sprite("", GameHelper::GetQualityRes(ToNumber(worn->quality()), 0));
    } else {
        // Counted from `XuanNv1`, so the slot must not come before it; two slots further on gives
        // look 2.
        const auto index = static_cast<u16>(ToNumber(slot) - ToNumber(EquipType::XuanNv1));
        row.Sprite(icon, GameHelper::GetUIConfigRes(kEmptySlotLooks, 0, index))
            .Text(grade, "")
            .Sprite("", GameHelper::commonGridRes);
    }
    GameHelper::EnableControl(row.Find<ui::Sprite>(icon), hasPiece);
}

}  // namespace ombrix
