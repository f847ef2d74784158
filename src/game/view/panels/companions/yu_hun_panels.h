#pragma once

#include "game/types/item_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The soul gems in the bag that fit one soul-gem slot of a spirit child, to put one in.
/// Arguments: the spirit child's monster id and the slot from 0.
class YuHunEquipPanel final : public OmbrixUIPanel<YuHunEquipPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowEquipList();
    void OnItemUpdate(ItemUpdateType type, u32 sn);
    void OnEquip(u32 sn) const;

    u16 _monsterID = 0;
    u32 _index = 0;
};

/// The soul gem in one slot of a spirit child: its level now and next, and the way to raise or replace it.
/// Arguments: the spirit child's monster id and the slot from 0.
class YuHunUpgradePanel final : public OmbrixUIPanel<YuHunUpgradePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowData();
    void OnUpgrade() const;
    void OnReplace() const;

    u16 _selectPetID = 0;
    u32 _index = 0;
};

}  // namespace ombrix
