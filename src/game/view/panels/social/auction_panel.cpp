/*
 * Switches between the auction pages by tab and opens the rules as a tip.
 */
#include "game/view/panels/social/auction_panel.h"

#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3019};  // by tab
constexpr TextId kRules{4005};

}  // namespace

void AuctionPanel::Describe(ClassBuilder<AuctionPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnShowRuleTips", &AuctionPanel::OnShowRuleTips);
}

void AuctionPanel::OnStart(const Args& args) {
    // The tab is bound before ShowTab runs, which reads the current one to choose both page and
    // title; later switches reach it through OnChangeTab.
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, AuctionTabType::Server), [this] { OnChangeTab(); });
    OnClick("Panel/RuleTipsBtn", &AuctionPanel::OnShowRuleTips);
    ShowTab();
}

void AuctionPanel::ShowTab() {
    _tabs.ShowPage(panel(), {"ServerAuctionGroup", "TroopsAuctionGroup"});
    panel().Text("TitleLab", TextPart(kTitles, _tabs.current()));
}

void AuctionPanel::OnShowRuleTips() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules)});
}

}  // namespace ombrix
