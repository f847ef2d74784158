/*
 * Shows the rewards gathered for one trigger and clears them on closing. The trigger is kept from
 * `OnStart` so that closing clears the same rewards that were listed.
 */
#include "game/view/panels/dialogs/drop_rewards_panel.h"

#include "game/battle/drop_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

void DropRewardsPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _trigger = args.Get<TriggerType>(0);
    GameHelper::ShowCapitalData(panel()["ScrollView/RewardGroup"], DropManager::Inst().GetRewardBroadcasts(_trigger));
}

void DropRewardsPanel::OnClosePanel() {
    Close();
    DropManager::Inst().ClearRewardBroadcasts(_trigger);
}

}  // namespace ombrix
