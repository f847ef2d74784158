#pragma once

#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The cross-server transformation: the mount that the player turns into, and a way in that is not open yet. Only a
/// jump from the tables opens it.
class AcrossBianShenPanel final : public OmbrixUIPanel<AcrossBianShenPanel> {
public:
    /// The transformation's mount under "ModelShow", unless it is there already.
    void ShowModel();

private:
    void OnStart(const Args& args) override;
    void Destroy() override { _showModel.Clear(); }

    void OnBianShen() {}

    ModelPreview _showModel;
};

}  // namespace ombrix
