#pragma once

#include "game/view/ui/countdown.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The outcome of a pet capture: the pet caught, or word that it ran away. It closes by itself after five seconds.
/// Arguments: [bool success, u32 the caught pet's item].
class PetCatchPanel final : public OmbrixUIPanel<PetCatchPanel> {
public:
    static constexpr u32 kAutoCloseSeconds = 5;

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void Draw();

    bool _success = false;
    u32 _itemID = 0;
    Countdown _autoClose{this};
    ModelPreview _model;
    ui::View _btnConfirm;
};

}  // namespace ombrix
