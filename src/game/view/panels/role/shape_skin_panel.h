#pragma once

#include "game/view/panels/wardrobe/metamorphose_component.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// A window round the page of one family of skins. Arguments: its `NumericalType`, such as `MountSkin`.
class ShapeSkinPanel final : public OmbrixUIPanel<ShapeSkinPanel> {
private:
    void OnStart(const Args& args) override {
        if (!args.empty()) MetamorphoseComponent::Show(panel()["MetamorphoseGroup"], args.Get<NumericalType>(0));
    }
};

}  // namespace ombrix
