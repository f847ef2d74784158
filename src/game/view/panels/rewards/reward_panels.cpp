/*
 * Applies `OMBRIX_PANEL` once to each of the six reward panels, whose headers are included for
 * their class definitions; a further panel here takes an include and a line.
 */
#include "game/view/panels/rewards/material_obtain_panel.h"
#include "game/view/panels/rewards/obtain_rewards_panel.h"
#include "game/view/panels/rewards/reward_preview_panel.h"
#include "game/view/panels/rewards/reward_show_panel.h"
#include "game/view/panels/rewards/select_capital_panel.h"
#include "game/view/panels/rewards/select_reward_item_panel.h"

namespace ombrix {

OMBRIX_PANEL(MaterialObtainPanel);
OMBRIX_PANEL(ObtainRewardsPanel);
OMBRIX_PANEL(RewardPreviewPanel);
OMBRIX_PANEL(RewardShowPanel);
OMBRIX_PANEL(SelectCapitalPanel);
OMBRIX_PANEL(SelectRewardItemPanel);

}  // namespace ombrix
