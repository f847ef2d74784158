#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The guild boss's entry page in a window of its own. No arguments.
class TroopsBossPanel final : public OmbrixUIPanel<TroopsBossPanel> {
    void OnStart(const Args& args) override;
};

}  // namespace ombrix
