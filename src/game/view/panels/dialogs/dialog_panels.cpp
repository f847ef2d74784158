/*
 * Hands the dialog panel classes to the `OMBRIX_PANEL` macro, one line for each class. The macro
 * names the classes, so a dialog that joins the list needs its header included here as well. How
 * the panels behave is left to their own methods.
 */
#include "game/view/panels/dialogs/broadcast_panel.h"
#include "game/view/panels/dialogs/bulletin_panel.h"
#include "game/view/panels/dialogs/buy_panel.h"
#include "game/view/panels/dialogs/ceiling_layer_panel.h"
#include "game/view/panels/dialogs/drop_rewards_panel.h"
#include "game/view/panels/dialogs/play_change_name_panel.h"
#include "game/view/panels/dialogs/reminder_panel.h"
#include "game/view/panels/dialogs/rule_tips_panel.h"
#include "game/view/panels/dialogs/upgrade_level_panel.h"
#include "game/view/panels/dialogs/welcome_panel.h"

namespace ombrix {

OMBRIX_PANEL(BroadcastPanel);
OMBRIX_PANEL(BulletinPanel);
OMBRIX_PANEL(BuyPanel);
OMBRIX_PANEL(CeilingLayerPanel);
OMBRIX_PANEL(DropRewardsPanel);
OMBRIX_PANEL(PlayChangeNamePanel);
OMBRIX_PANEL(ReminderPanel);
OMBRIX_PANEL(RuleTipsPanel);
OMBRIX_PANEL(UpgradeLevelPanel);
OMBRIX_PANEL(WelcomePanel);

}  // namespace ombrix
