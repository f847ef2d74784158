#pragma once

#include <string>

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The guild war's outcome: the winning guild, the place of the player's own, and the day's war rewards from the
/// mail. Arguments: the winner's name (text), its server (number) and the own guild's place (number, 0 unranked).
class TroopsWarResultPanel final : public OmbrixUIPanel<TroopsWarResultPanel> {
public:
    static void Describe(ClassBuilder<TroopsWarResultPanel> type);

    /// Leaves the war as well.
    void OnExit();

private:
    void OnStart(const Args& args) override;

    void ShowPanelInfo();

    std::string _winTroopsName;
    u32 _serverID = 0;
    u32 _troopsRank = 0;
};

}  // namespace ombrix
