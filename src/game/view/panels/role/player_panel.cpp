/*
 * Runs the player window with its role, skill, mount and wing tabs. The start turns away a locked
 * tab, binds the tab bar and shows the first page, then adds prompts, guides and listeners. Later
 * changes go through `OnChangeTab`, which leaves the old page's advance view before `ShowTab`
 * fills the new page. Mount and wing are handed to `AdvanceComponent`; role and skill are shown by
 * the panel's own methods.
 */
#include "game/view/panels/role/player_panel.h"

#include "game/player/guide_manager.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/panels/role/player_guides.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3000};

/// A refusal is announced.
bool CheckOpenFunc(PlayerTabType tab) {
    if (tab == PlayerTabType::Mount) return OpenFunction(OpenFuncType::Mount, /*isBroadcast=*/true);
    if (tab == PlayerTabType::Wing) return OpenFunction(OpenFuncType::Wing, /*isBroadcast=*/true);
    // The other tabs have no lock.
    return true;
}

}  // namespace

void PlayerPanel::OnStart(const Args& args) {
    const auto tab = args.Get(0, PlayerTabType::Role);
    // The guard is set only further down, so the tab asked for by the opener is checked here,
    // before anything is bound.
    if (!CheckOpenFunc(tab)) return OnClosePanel();
    _redType = args.Get(1, EquipType::Weapon);

    _tabs.Bind(panel()["TogglesGroup"], tab, [this] { OnChangeTab(); });
    _tabs.SetGuard(CheckOpenFunc);
    ShowTab();
    AddPromptPoint(PromptType::PlayerTab, _tabs.button(PlayerTabType::Role), 0, 0);
    AddPromptPoint(PromptType::SkillTab, _tabs.button(PlayerTabType::Skill), 0, 0);
    AddPromptPoint(PromptType::MountTab, _tabs.button(PlayerTabType::Mount), 0, 0);
    AddPromptPoint(PromptType::WingTab, _tabs.button(PlayerTabType::Wing), 0, 0);
    AddGuides();
    panel().OnClick("RuleTipsBtn", [] { OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(CommonText::kAdvanceRules)}); });

    Listen<EventTypes::UpdateExp>([this] {
        ShowExpLabel();
        ShowRoleExp();
    });
    Listen<EventTypes::UpdateLevel>(&PlayerPanel::ShowRoleExp);
    Listen<EventTypes::UpdateItem>(&PlayerPanel::UpdateItem);
    // This event reports every kind of numerical, and only fight power is shown from here.
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype) {
        if (type == NumericalType::FightPower) ShowFightPower();
    });
    Listen<EventTypes::SkillLeveUp>(&PlayerPanel::SkillLeveUp);
    Listen<EventTypes::UpdateEquipItem>(&PlayerPanel::UpdateEquipItem);
    Listen<EventTypes::UpdateGuide>(
        [this] { GuideManager::Inst().AddGuide(player_guide::kLeaveAdvance, panel()["ReturnBtn"]); });
}

void PlayerPanel::OnClosePanel() {
    const u32 step = MainPlayer()->guideID();
    using namespace player_guide;
    // Closing the window completes only the steps that ask the player to leave it; any other step
    // stays open.
    if (step == kLeaveRole || step == kLeaveSkills || step == kLeaveAdvance) GuideManager::Inst().FinishGuide();
    Close();
}

void PlayerPanel::ShowTab() {
    // Models and speech of the page being left must not carry over into the new one.
    _showModel.Clear();
    _showSpirit.Clear();
    SoundManager::Inst().ClearNPCSound();

    const PlayerTabType tab = _tabs.current();
    // The page names must follow the order of the tab values.
    _tabs.ShowPage(panel(), {"PlayerPanelGroup", "SkillPanelGroup", "MountPanelGroup", "WingPanelGroup"});
    panel().Show("RuleTipsBtn", tab == PlayerTabType::Mount || tab == PlayerTabType::Wing);
    switch (tab) {
        case PlayerTabType::Role: ShowRolePanel(); break;
        case PlayerTabType::Skill: ShowSkillPanel(); break;
        case PlayerTabType::Mount: AdvanceComponent::Show(panel()["MountPanelGroup"], NumericalType::MountLevel); break;
        case PlayerTabType::Wing: AdvanceComponent::Show(panel()["WingPanelGroup"], NumericalType::WingLevel); break;
        default: break;
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void PlayerPanel::OnChangeTab() {
    // The slot passed by the opener holds until the role tab is first left; after that the page
    // starts from the weapon again.
    if (_tabs.previous() == PlayerTabType::Role) _redType = EquipType::Weapon;
    ResetAutoUpgrade(_tabs.previous());
    ShowTab();
    Dispatch<EventTypes::UpdateModelRotate>();
}

void PlayerPanel::ResetAutoUpgrade(PlayerTabType leftTab) {
    if (leftTab == PlayerTabType::Mount) _curAdvancePanel = panel()["MountPanelGroup"];
    if (leftTab == PlayerTabType::Wing) _curAdvancePanel = panel()["WingPanelGroup"];
    // The view stays set once a mount or wing page has been left, so later changes between role
    // and skill call `Leave` on it again. `Leave` must bear being repeated.
    if (_curAdvancePanel) AdvanceComponent::Leave(_curAdvancePanel);
}

void PlayerPanel::AddGuides() {
    GuideManager& guide = GuideManager::Inst();
    // A page whose view is not set yet gets no guide, so this has to run after the page is there.
    if (_rolePanel) guide.AddGuide(player_guide::kEquipAll, _rolePanel["TopGroup/OneKeyBtnGroup/OneKeyBtn"]);
    if (_skillPanel) guide.AddGuide(player_guide::kUpgradeSkills, _skillPanel["UpgradeMsg/AutoUpgrade"]);
}

void PlayerPanel::FinishGuideStep(u32 step) {
    // Checked against the player's current step, so an action done early or repeated does not
    // complete a different one.
    if (MainPlayer()->guideID() == step) GuideManager::Inst().FinishGuide(true, panel()["ReturnBtn"]);
}

}  // namespace ombrix
