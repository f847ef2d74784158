#pragma once

#include <vector>

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Smelts the spare pieces of the equipment bag, a slotful or fifty at a time, and holds the auto-smelt switch.
class SmeltPanel final : public OmbrixUIPanel<SmeltPanel> {
public:
    static void Describe(ClassBuilder<SmeltPanel> type);

private:
    void OnStart(const Args&) override;
    void OnClosePanel() override;

    ui::View slots() const { return panel()["ItemBg/ItemGroup"]; }
    void ShowEquipData();
    void ShowAutoSmelt();

    void OnSmelt();
    void OnAllSmelt();
    void OnSelectEquip();
    void OnAuoto();
    void SmeltComplete();

    std::vector<u32> _smeltArr;  // the serial numbers in the slots
};

}  // namespace ombrix
