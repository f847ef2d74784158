/*
 * Applies OMBRIX_PANEL to six panel classes in one place; their headers are included first so that
 * the complete types are known at that point.
 */
#include "game/view/panels/role/player_panel.h"
#include "game/view/panels/role/role_msg_panel.h"
#include "game/view/panels/role/shape_skin_panel.h"
#include "game/view/panels/role/skill_setting_panel.h"
#include "game/view/panels/role/strengthen_panel.h"
#include "game/view/panels/role/suit_tips_panel.h"

namespace ombrix {

OMBRIX_PANEL(PlayerPanel);
OMBRIX_PANEL(RoleMsgPanel);
OMBRIX_PANEL(ShapeSkinPanel);
OMBRIX_PANEL(SkillSettingPanel);
OMBRIX_PANEL(StrengthenPanel);
OMBRIX_PANEL(SuitTipsPanel);

}  // namespace ombrix
