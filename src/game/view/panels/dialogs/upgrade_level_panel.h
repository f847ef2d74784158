#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct PanelData;

/// Lists the ways to grow stronger, each rated in stars and with a jump to where it is done. No arguments.
class UpgradeLevelPanel final : public OmbrixUIPanel<UpgradeLevelPanel> {
private:
    void OnStart(const Args& args) override;
    static void ShowPanelInfo(ui::View row, int index);
    static void OnOpenPanel(const PanelData& target);
};

}  // namespace ombrix
