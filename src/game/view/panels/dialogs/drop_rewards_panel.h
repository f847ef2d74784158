#pragma once

#include "game/types/player_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Lists what one occasion has yielded. Arguments: its `TriggerType`.
class DropRewardsPanel final : public OmbrixUIPanel<DropRewardsPanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    TriggerType _trigger = TriggerType::None;
};

}  // namespace ombrix
