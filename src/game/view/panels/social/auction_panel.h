#pragma once

#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The auction house: the server's auction and the guild's, each on a page of its own, with the rules.
/// Optional args[0]: the `AuctionTabType` to open on.
class AuctionPanel final : public OmbrixUIPanel<AuctionPanel> {
public:
    static void Describe(ClassBuilder<AuctionPanel> type);

    // The auction's other halls have no pages yet.
    void InitYuanZhengPanel() {}
    void ShowShengnvPanel() {}
    void InitTanXianPanel() {}

private:
    void OnStart(const Args& args) override;

    void ShowTab();
    void OnChangeTab() { ShowTab(); }
    void OnShowRuleTips();

    TabBar<AuctionTabType> _tabs;
};

}  // namespace ombrix
