#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The client's own settings: what is hidden on the map, the sound and the battle speed. The server keeps them with
/// the role.
class GameSettingPanel final : public OmbrixUIPanel<GameSettingPanel> {
private:
    void OnStart(const Args&) override;

    void ShowSettings();
    void ShowSpeed(bool isFast);
    void OnChangeSpeedOne();
    void OnChangeSpeedTwo();
};

}  // namespace ombrix
