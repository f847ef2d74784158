/*
 * Ties a guide step to its own lifetime: opening hangs the player's current guide on the reward
 * button, closing finishes it.
 */
#include "game/view/panels/dialogs/welcome_panel.h"

#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"

namespace ombrix {

void WelcomePanel::OnStart(const Args&) {
    if (MainPlayer()) GuideManager::Inst().AddGuide(MainPlayer()->guideID(), panel()["BtnReward"]);
}

void WelcomePanel::Destroy() {
    GuideManager::Inst().FinishGuide();
}

}  // namespace ombrix
