/*
 * Shows or hides the main panel's event buttons and handles the clicks that catch a pet or open a
 * team's panel. The Update methods read the managers and the main player afresh and keep no flag
 * of their own, so they can be repeated in any order.
 */
#include "game/battle/battle_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/mail_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kCatchPetQuestion{554};

bool HasMailWaiting() {
    for (const auto& [id, mail] : MailManager::Inst().GetAllMail()) {
        // Mail that has been read still counts while HaveAttachGet holds, so the button can
        // outlast the last unread message.
        if (mail->CheckFlag(MailFlag::UnRead) || mail->HaveAttachGet()) return true;
    }
    return false;
}

bool CanFightTroopsBoss() {
    const SceneManager& scenes = SceneManager::Inst();
    // All three conditions must hold: a non-zero troopsID, an open time group, and boss data whose
    // hp is not zero. Missing boss data counts as no fight.
    if (MainPlayer()->troopsID() == 0) return false;
    if (!scenes.CheckTimeGroup(scenes.GetSceneOpenTimerGroupID(SceneRuleType::TroopsBoss))) return false;
    const BossPtr boss = scenes.GetBossData(SceneRuleType::TroopsBoss, 1);
    return boss && boss->hp != 0;
}

}  // namespace

void MainPanel::UpdatePetCatchBtn() {
    _topGroup.Show("EventBtn/ZhuaBuBtn", MainNumerical(NumericalType::MiscNumerical, MiscType::CaptureThePetID) != 0);
}

void MainPanel::OnCatchPet() {
    Confirm(TextOf(kCatchPetQuestion),
            [] { SceneManager::Inst().RequestSceneRule(SceneRuleType::CaptureThePet, 1, /*checkConfig=*/true); });
}

void MainPanel::UpdateMail() {
    _topGroup.Show("EventBtn/MailBtn", HasMailWaiting());
}

void MainPanel::UpdateTeamRoomInfoData() {
    _topGroup.Show("EventBtn/TeamBtn", BattleManager::Inst().GetMainTeamRoomInfoData() != nullptr);
}

void MainPanel::OnOpenTeamPanel() {
    // The room is fetched again because it may have gone since the button was shown. Panels are
    // closed before the switch, so a rule type without a case still closes them.
    const auto room = BattleManager::Inst().GetMainTeamRoomInfoData();
    if (!room) return;
    UIManager::Inst().CloseAllPanel();
    switch (room->ruleType) {
        case SceneRuleType::BaShiYiNan: return OpenPanel(PanelEnum::DisasterPanel, {room->ruleIdx});
        case SceneRuleType::CrossTeamCopymap: return OpenPanel(PanelEnum::AcrossPanel, {AcrossTabType::AcrossPass});
        case SceneRuleType::TroopsCopymap: return OpenPanel(PanelEnum::TroopsPanel, {TroopsTabType::Pass});
        default: return;
    }
}

void MainPanel::UpdateAnswerData() {
    _topGroup.Show("TimeActivities/AnswerBtn", PlayerManager::Inst().GetCurAnswerData().questionID != 0);
}

void MainPanel::UpdateTroopsIcon() {
    _topGroup.Show("TimeActivities/TroopsBossBtn", CanFightTroopsBoss());
}

// The second argument is ignored, since UpdateTroopsIcon reads the boss data itself.
void MainPanel::UpdateBoss(SceneRuleType ruleType, u16) {
    if (ruleType == SceneRuleType::TroopsBoss) UpdateTroopsIcon();
}

}  // namespace ombrix
