#pragma once

#include "game/types/tab_enums.h"
#include "game/view/panels/bag/bag_cells.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The inventory, one bag to a tab. Arguments: the `BagTabType`.
class BagPanel final : public OmbrixUIPanel<BagPanel> {
private:
    void OnStart(const Args& args) override;

    /// Of the bag on show.
    ItemList items() const;

    void ShowTab();
    void ShowEquipPage();
    void ShowItemPage();
    void ShowBag() { _cells.Show(items()); }
    void ShowSlotCount();

    void OnAddBag();
    void OnSmeltPanel();

    void UpdateItem(ItemUpdateType type, u32 sn);
    void AddBagItem(u32 sn);
    void UpdateNumerical(NumericalType type, u32 subType);

    TabBar<BagTabType> _tabs;
    ui::View _equipBagPanel;
    BagCells _cells;
};

}  // namespace ombrix
