#pragma once

#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The wardrobe: fashions, titles, and the bonuses of suits of skins. Arguments: perhaps a `FashionTabType`.
class FashionPanel final : public OmbrixUIPanel<FashionPanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;
    void Destroy() override;

    void ShowTab();
    void InitSkinSuitPanel();
    /// A row of another suit has been chosen.
    void OnSelectSuit() { ShowSuit(); }
    void ShowSuit();
    void ShowSuitAttr();

    TabBar<FashionTabType> _tabs;
    TabBar<u32> _suits;   // the selection, by the subtype of the suit's rows
    ui::View _suitPanel;  // the suit page's "TopGroup"; empty until first shown
};

}  // namespace ombrix
