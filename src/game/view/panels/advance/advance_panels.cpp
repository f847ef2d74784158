/*
 * Applies OMBRIX_PANEL to the four panel classes of this folder, for which it needs their full
 * headers.
 */
#include "game/view/panels/advance/advance_attr_panel.h"
#include "game/view/panels/advance/advance_skill_panel.h"
#include "game/view/panels/advance/advanced_reward_panel.h"
#include "game/view/panels/advance/attr_dan_panel.h"

namespace ombrix {

OMBRIX_PANEL(AdvanceAttrPanel);
OMBRIX_PANEL(AdvanceSkillPanel);
OMBRIX_PANEL(AdvancedRewardPanel);
OMBRIX_PANEL(AttrDanPanel);

}  // namespace ombrix
