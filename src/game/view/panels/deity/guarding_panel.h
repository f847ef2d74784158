#pragma once

#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The guardian and the god weapon, two lines that grow in stages, each on its own tab. Arguments: the
/// `GuardingTabType` to show, which opens even while its function is still locked.
class GuardingPanel final : public OmbrixUIPanel<GuardingPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;
    void OnClosePanel() override;

    void ShowTab();
    void OnChangeTab();
    /// Stops the automatic upgrade of the page of `tab`.
    void ResetAutoUpgrade(GuardingTabType tab);

    TabBar<GuardingTabType> _tabs;
    ui::View _curAdvancePanel;  // the page whose automatic upgrade was stopped last
};

}  // namespace ombrix
