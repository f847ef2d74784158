#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Strengthens the fate slots, a step at a time or automatically. The level is the slot's, while the rows that price
/// and reward a step are those of the stone in it. No arguments.
class FateIntensifyPanel final : public OmbrixUIPanel<FateIntensifyPanel> {
private:
    void OnStart(const Args&) override;

    void InitGrid();
    static void ShowFateItem(Row row, EquipType slot);
    void ShowItemPrompt();
    void ShowSelectItem();
    void OnSelectFate(EquipType slot, Row row);
    bool CanUpgrade() const;
    /// False when no step can be taken.
    bool OnIntensify();
    void OnAutoIntensify() { _auto.Toggle(); }
    void ShowAutoLabel(bool on);
    void UpdateNumerical(NumericalType type, Subtype subtype);

    EquipType _selectType = EquipType::Max;
    Row _selectItem;
    AutoUpgrade _auto{this, [this] { return OnIntensify(); }, [this](bool on) { ShowAutoLabel(on); }};
};

}  // namespace ombrix
