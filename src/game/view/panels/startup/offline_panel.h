#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCNumericalEx;

/// What the role earned while the player was away, and what the month card and the lifelong card add to it.
class OfflinePanel : public OmbrixUIPanel<OfflinePanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    void ShowPanel();
    /// Either row may be null.
    void ShowIncrease(const DCNumericalEx* monthCfgEx, const DCNumericalEx* lifeCfgEx);

    void OnOpenPayPanel();
    /// Doubling the earnings is not on offer.
    void OnOpenReceive() {}
};

}  // namespace ombrix
