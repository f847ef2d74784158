/*
 * Applies OMBRIX_PANEL to the four battle panel classes, including the header of each for that
 * purpose.
 */
#include "game/view/panels/battle/battle_in_setting_panel.h"
#include "game/view/panels/battle/battle_panel.h"
#include "game/view/panels/battle/battle_result_panel.h"
#include "game/view/panels/battle/battle_tracking_panel.h"

namespace ombrix {

OMBRIX_PANEL(BattleInSettingPanel);
OMBRIX_PANEL(BattlePanel);
OMBRIX_PANEL(BattleResultPanel);
OMBRIX_PANEL(BattleTrackingPanel);

}  // namespace ombrix
