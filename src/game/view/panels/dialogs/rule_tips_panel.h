#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// A card with the rules of a feature. Arguments: the text.
class RuleTipsPanel final : public OmbrixUIPanel<RuleTipsPanel> {
private:
    void OnStart(const Args& args) override;
};

}  // namespace ombrix
