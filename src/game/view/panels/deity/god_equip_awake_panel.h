#pragma once

#include "game/types/item_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Awakens the god piece worn in one slot into the next form of its chain, for a material of which the worn piece
/// pays a part. Closes as soon as the request is sent. Arguments: the `EquipType` of the slot.
class GodEquipAwakePanel final : public OmbrixUIPanel<GodEquipAwakePanel> {
private:
    void OnStart(const Args& args) override;
    void ShowCurrentItem();
    void ShowUpgrade();
    void OnAwake();

    EquipType _type = EquipType::Max;  // no slot, until the arguments name one
    u16 _exchangeID = 0;
};

}  // namespace ombrix
