#pragma once

#include "game/types/item_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Awakens the golden stones in their slots, a level at a time: their special attribute, and their destinies, which
/// grow with each level. No arguments.
class FateAwakePanel final : public OmbrixUIPanel<FateAwakePanel> {
public:
    static void Describe(ClassBuilder<FateAwakePanel> type);

private:
    void OnStart(const Args&) override;

    void InitGrid();
    static void ShowSlotState(Row row, EquipType slot);
    void ShowAwake();
    void OnSelectItem(EquipType slot, Row row);
    void OnAwake();
    void UpdateMingeAwakeLevel(EquipType slot);
    /// The selected stone's icon carries it; what a tap on it should show is not settled, so it shows nothing.
    void ShowItemTips() {}

    EquipType _type = EquipType::Max;
    Row _selectItem;
};

}  // namespace ombrix
