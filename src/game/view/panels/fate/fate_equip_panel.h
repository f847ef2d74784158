#pragma once

#include <set>
#include <vector>

#include "game/player/item_data.h"
#include "game/types/item_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Puts a fate stone into one fate slot: the stone there now, and the bag's stones that fit the slot, best first.
/// Arguments: the `EquipType` of the slot; without it the panel stays empty.
class FateEquipPanel final : public OmbrixUIPanel<FateEquipPanel> {
public:
    static void Describe(ClassBuilder<FateEquipPanel> type);

private:
    void OnStart(const Args& args) override;

    void InitHasEquipType();
    void GetMingGeList();
    void ShowMingGeList();
    void ShowFateItem(Row row, const ItemPtr& stone);
    void ShowEquipFate();
    void ShowEquipPanel();
    void OnEquip(u32 sn);
    /// After the server's answer, all is drawn again as at the opening.
    void Refresh();
    void UpdateEquipItem(EquipType slot, bool equipped);
    void UpdateItem(ItemUpdateType kind, u32 sn);
    void OnOpenNiMingPanel();

    EquipType _type = EquipType::Max;
    bool _isYellow = false;
    std::set<u32> _hasEquipType;
    std::vector<ItemPtr> _equipList;
};

}  // namespace ombrix
