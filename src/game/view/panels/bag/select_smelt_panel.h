#pragma once

#include <vector>

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Smelts the pieces that the player ticks, spare or not.
class SelectSmeltPanel final : public OmbrixUIPanel<SelectSmeltPanel> {
private:
    void OnStart(const Args&) override;

    void ShowEquip();
    void OnSelectSmelt(u32 sn);
    void OnSmelt();

    std::vector<u32> _smeltArr;  // the ticked serial numbers
};

}  // namespace ombrix
