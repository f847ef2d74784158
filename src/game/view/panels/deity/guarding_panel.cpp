/*
 * Switches between the guardian's page and the god weapon's page, both drawn by AdvanceComponent
 * for a `NumericalType` of their own. Opening goes straight to ShowTab; a later change of tab goes
 * through OnChangeTab, which first leaves the old page.
 */
#include "game/view/panels/deity/guarding_panel.h"

#include "game/player/open_function_manager.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3003};
constexpr std::string_view kGuardingGroup = "ShouhuPanelGroup";
constexpr std::string_view kGodWeaponGroup = "ShenbingPanelGroup";

/// The guardian is always open; a refusal of the god weapon is announced.
bool CheckOpenFunc(GuardingTabType tab) {
    // Only the god weapon is put to OpenFunction, so a switch to the guardian is never refused
    // here.
    return tab != GuardingTabType::GodWeapon || OpenFunction(OpenFuncType::GodWeapon, /*isBroadcast=*/true);
}

std::string_view GroupOf(GuardingTabType tab) {
    return tab == GuardingTabType::GodWeapon ? kGodWeaponGroup : kGuardingGroup;
}

}  // namespace

void GuardingPanel::OnStart(const Args& args) {
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, GuardingTabType::Guarding), [this] { OnChangeTab(); });
    // Set after Bind, so the tab named in the arguments is not put to the test.
    _tabs.SetGuard(CheckOpenFunc);
    ShowTab();
    AddPromptPoint(PromptType::GuardingTab, _tabs.button(GuardingTabType::Guarding), 0, 0);
    AddPromptPoint(PromptType::GodWeaponTab, _tabs.button(GuardingTabType::GodWeapon), 0, 0);
}

// The god weapon's sound would otherwise outlast the panel.
void GuardingPanel::Destroy() { SoundManager::Inst().ClearNPCSound(); }

void GuardingPanel::OnClosePanel() {
    UIManager::Inst().ClosePanel(PanelEnum::GuardingPanel, true);
    OpenPanel(PanelEnum::PlayerPanel, {});
}

void GuardingPanel::ShowTab() {
    // Only the god weapon's branch plays a sound, so clearing it first silences it on a switch to
    // the guardian.
    SoundManager::Inst().ClearNPCSound();
    const GuardingTabType tab = _tabs.current();
    _tabs.ShowPage(panel(), {kGuardingGroup, kGodWeaponGroup});
    // The page is loaded and set up for its line on its first show only.
    if (tab == GuardingTabType::GodWeapon) {
        AdvanceComponent::Show(panel()[kGodWeaponGroup], NumericalType::GodWeaponLevel);
        SoundManager::Inst().PlayNpcSound(SoundType::GodWeapon);
    } else {
        AdvanceComponent::Show(panel()[kGuardingGroup], NumericalType::GuardingLevel);
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void GuardingPanel::OnChangeTab() {
    // By now `current()` is the new tab, so the page to stop is that of `previous()`.
    ResetAutoUpgrade(_tabs.previous());
    ShowTab();
}

void GuardingPanel::ResetAutoUpgrade(GuardingTabType tab) {
    _curAdvancePanel = panel()[GroupOf(tab)];
    if (_curAdvancePanel) AdvanceComponent::Leave(_curAdvancePanel);
}

}  // namespace ombrix
