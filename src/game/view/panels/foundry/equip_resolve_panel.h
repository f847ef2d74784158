#pragma once

#include <map>

#include "game/types/item_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class ItemData;

/// Breaks orange or red equipment into the material of its quality. Arguments: the `EquipQuality`, orange by default.
class EquipResolvePanel final : public OmbrixUIPanel<EquipResolvePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowEquipList(bool isOrange);
    void AddEquipRow(const ItemData& item);
    void ShowCapital();
    void ShowOutputs();

    void UpdateItem(ItemUpdateType, u32 sn);
    void DecomposeItem(u32 itemSN);

    u32 _materialID = 0;
    std::map<u32, Row> _rows;  // by serial number
};

}  // namespace ombrix
