/*
 * Hosts the contest tabs: it checks whether a tab is open, switches pages and passes number
 * changes to the page on show. ShowTab is the single way in to a page: it first stops the models
 * and the search of the tab being left, then shows the group and hands over to the method that
 * fills it.
 */
#include "game/view/panels/contests/arena_panel.h"

#include <array>

#include "game/player/open_function_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/view/panels/contests/game_arena_component.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3013};
constexpr TextId kContestRules{4029};
constexpr std::string_view kTournamentPage = "XianDaoHuiPanelComponent";

// Matched to the toggles by position, so the order here must be theirs. Toggles from the fourth on
// get no dot.
constexpr std::array kTabDots{PromptType::ArenaTab, PromptType::XianDaoHuiTab, PromptType::WangZheZhengBaTab};

}  // namespace

void ArenaPanel::OnStart(const Args& args) {
    RankListManager::Inst().ClearRankList();
    const AreanTabType tab = args.Get(0, AreanTabType::Arena);
    // The requested tab is checked before anything is bound, so a tab that is not open closes the
    // window; the guard below covers later switches.
    if (!CheckOpenFunc(tab, /*broadcast=*/true)) return Close();

    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, tab, [this] { ShowTab(); });
    _tabs.SetGuard([](AreanTabType next) { return CheckOpenFunc(next, /*broadcast=*/true); });
    OnClick("Panel/RuleBtn", &ArenaPanel::OnShowRules);

    Listen<EventTypes::UpdateSelfRankData>(&ArenaPanel::UpdateSelfRankData);
    Listen<EventTypes::UpdateNumerical>(&ArenaPanel::UpdateNumerical);
    Listen<EventTypes::UpdateDefierList>(&ArenaPanel::UpdateDefierList);
    ShowTab();
    PlaceChallengeGuide();
    ForEachRow(toggles, [this](Row button, int index) {
        if (index < static_cast<int>(kTabDots.size())) AddPromptPoint(kTabDots[index], button, 0, 0);
    });
}

bool ArenaPanel::CheckOpenFunc(AreanTabType tab, bool broadcast) {
    switch (tab) {
        case AreanTabType::XianDaoHui: return OpenFunction(OpenFuncType::XianDaoHui, broadcast);
        case AreanTabType::WangZheZhengBa: return OpenFunction(OpenFuncType::WangZheZhengBa, broadcast);
        // Tabs without an opening condition here, such as the ladder, always pass.
        default: return true;
    }
}

void ArenaPanel::ShowTab() {
    // Both calls also run when the window first opens, with no king page loaded; CancelMatch then
    // resets its state and leaves the view alone.
    DestroyModels();
    CancelMatch();
    const AreanTabType tab = _tabs.current();
    panel().Show("RuleBtn", tab == AreanTabType::WangZheZhengBa).Text("TitleLab", TextPart(kTitles, tab));
    _tabs.ShowPage(panel()["Groups"], {"ArenaGroup", "XianDaoHuiGroup", "WangZheZhengBaGroup", "XianWangZhengBaGroup",
                                       "ShangGuZhanChangGroup", "TianTingBeherrscherGroup", "CrossBeherrscherGroup"});
    switch (tab) {
        case AreanTabType::Arena: return ShowArenaTab();
        case AreanTabType::WangZheZhengBa: return ShowKingChampionShip();
        case AreanTabType::XianDaoHui: return ShowTournament(panel()["Groups/XianDaoHuiGroup"], AthleticsType::XianDaoHui);
        case AreanTabType::CrossBeherrscher:
            return ShowTournament(panel()["Groups/CrossBeherrscherGroup"], AthleticsType::CrossBeherrscher);
        // The remaining tabs have no filling step; showing their group is all that happens.
        default: return;
    }
}

void ArenaPanel::ShowTournament(ui::View group, AthleticsType type) {
    // A group that already has its page keeps it, so Init is not run on it again. The two
    // tournaments use the same page under separate groups and differ by `type`.
    if (group.Optional(kTournamentPage)) return;
    if (const auto page = LoadPage(group, kTournamentPage).Find<GameArenaComponent>("")) page->Init(type);
}

void ArenaPanel::OnShowRules() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kContestRules)});
}

void ArenaPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    const AreanTabType tab = _tabs.current();
    const bool isMisc = type == NumericalType::MiscNumerical;
    // Numbers are redrawn for the tab on show alone. A king count that changes behind another tab
    // is not lost, because ShowKingChampionShip draws it again on return.
    if (isMisc && subType == MiscType::ArenaCount && tab == AreanTabType::Arena) ShowChallengeCount();
    // The hero's power grows with the field's waves behind the window.
    if (type == NumericalType::FightPower && subType == 0u && tab == AreanTabType::Arena) ShowOwnPower();
    // Both the purchases made and the attempts left lead to the same redraw.
    const bool isKingCount = (type == NumericalType::ClientUseUpdate && subType == ClientUseUpdateType::WangZheZhengBaBuyCount) ||
                             (isMisc && subType == MiscType::WangZheZhengBaCount);
    if (isKingCount && tab == AreanTabType::WangZheZhengBa) ShowKingChampionCount();
}

}  // namespace ombrix
