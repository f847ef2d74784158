#pragma once

#include <optional>

#include "game/types/player_records.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// One target of the day's master task: its stars, the reward bonus of each star count, what the master-task scene
/// pays at the player's level and the target's figure, with the full stars for sale and the challenge. Arguments: the
/// battle unit id of the target picked on the map, else the first target is shown.
class MasterTaskMsgPanel final : public OmbrixUIPanel<MasterTaskMsgPanel> {
public:
    /// The most stars that a target can have.
    static constexpr u8 kFullStars = 7;

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitData();
    void ShowStars();
    void CheckGuide();
    void UpdateFomalhautData(u8 number);
    void OnFullStar();
    void OnConfirmFullStar(const ConfigCapital& cost);
    void OnChallenge();
    void DestroyShowModel();

    /// A copy of the shown target, which the server's updates of its number replace. A target that leaves the map
    /// stays shown until the panel closes.
    std::optional<FomalhautData> _data;
    ModelPreview _model;
};

}  // namespace ombrix
