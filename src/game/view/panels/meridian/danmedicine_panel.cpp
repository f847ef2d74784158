/*
 * Runs a panel of three tabs, each with its own page, fight power and refresh rules. ShowTab is
 * the way into a page: it shows the page, calls that page's Init and Show methods, and then sets
 * the fight power and the title. Numerical updates afterwards refresh just the part of the current
 * page that they concern.
 */
#include "game/view/panels/meridian/danmedicine_panel.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum DanmedicineTabType;

constexpr TextId kTabTitles{3005};

// The source serves as the subtype of FightPower, so the page shows the share that comes from it
// and not the total.
void ShowPowerFrom(ui::View page, NumericalType source) {
    ShowPower(page["FightPowerComponent"], MainNumerical(NumericalType::FightPower, source));
}

}  // namespace

void DanmedicinePanel::OnStart(const Args& args) {
    // The first argument picks the starting tab, with DanYao as the default.
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, DanYao), [this] { ShowTab(); });
    _tabs.SetGuard([](DanmedicineTabType tab) { return CheckOpenFunc(tab, /*broadcast=*/true); });
    ShowTab();

    AddPromptPoint(PromptType::DanYaoTab, _tabs.button(DanYao), 0, 0);
    AddPromptPoint(PromptType::JinMaiTab, _tabs.button(JingMai), 0, 0);
    AddPromptPoint(PromptType::FuWenTab, _tabs.button(FuWen), 0, 0);
    Listen<EventTypes::UpdateNumerical>(&DanmedicinePanel::UpdateNumerical);
    Listen<EventTypes::UpdateEquipItem>(&DanmedicinePanel::UpdateEquipItem);
}

void DanmedicinePanel::OnClosePanel() {
    // Closing this panel leads back to PlayerPanel.
    Close();
    OpenPanel(PanelEnum::PlayerPanel);
}

bool DanmedicinePanel::CheckOpenFunc(DanmedicineTabType tab, bool broadcast) {
    // Only FuWen depends on a function being open. For the other tabs the test stops at the first
    // operand, so OpenFunction is not called and nothing can be broadcast.
    return tab != FuWen || OpenFunction(OpenFuncType::FuWen, broadcast);
}

void DanmedicinePanel::ShowTab() {
    _tabs.ShowPage(panel(), {"DanmedicinePanelGroup", "VenousPanelGroup", "RunePanelGroup"});
    switch (_tabs.current()) {
        case DanYao:
            InitDanyaoPanel();
            ShowDanyaoPanel();
            break;
        case JingMai:
            InitJingmaiPanel();
            ShowJingmaiPanel();
            break;
        case FuWen:
            InitFuwenPanel();
            ShowFuwenPanel();
            break;
    }
    // Runs after the switch, when the current page's Init method has been called.
    ShowFightPower();
    panel().Text("TitleLab", TextPart(kTabTitles, _tabs.current()));
}

void DanmedicinePanel::ShowFightPower() {
    switch (_tabs.current()) {
        case DanYao: return ShowPowerFrom(_danyaoPanel, NumericalType::MeridianElixir);
        case JingMai: return ShowPowerFrom(_jingmaiPanel, NumericalType::MeridianVessel);
        case FuWen: return ShowPowerFrom(_fuwenPanel, NumericalType::RuneMaster);
    }
}

// Updates for a page that is not current are dropped. Nothing is lost, as ShowTab draws the page
// again when its tab is chosen.
void DanmedicinePanel::UpdateNumerical(NumericalType type, Subtype subType) {
    const DanmedicineTabType tab = _tabs.current();
    switch (type) {
        case NumericalType::FightPower: ShowFightPower(); break;
        case NumericalType::SuitAttr:
            if (tab == FuWen && subType == NumericalType::RuneMaster) ShowFuwenSuit();
            break;
        case NumericalType::ClientUseUpdate:
            if (tab == DanYao && subType == NumericalType::MeridianElixir) ShowDanyaoPanel();
            if (tab == JingMai && subType == NumericalType::MeridianVessel) ShowJingmaiPanel();
            break;
        case NumericalType::MeridianElixir:
            // Here the subtype says which count has changed, so that one is refreshed instead of
            // the whole page.
            if (tab == DanYao) ShowDanyaoCount(static_cast<int>(u32{subType}));
            break;
        default: break;
    }
}

}  // namespace ombrix
