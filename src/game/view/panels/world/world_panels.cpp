/*
 * Applies the OMBRIX_PANEL macro once to each world panel whose header is included here, inside
 * the namespace so that the bare class names resolve; another panel needs both its header and its
 * line.
 */
#include "game/view/panels/world/fight_info_panel.h"
#include "game/view/panels/world/fight_power_jump_panel.h"
#include "game/view/panels/world/function_notice_panel.h"
#include "game/view/panels/world/function_open_panel.h"
#include "game/view/panels/world/game_setting_panel.h"
#include "game/view/panels/world/map_panel.h"
#include "game/view/panels/world/pass_level_panel.h"
#include "game/view/panels/world/scene_panel.h"

namespace ombrix {

OMBRIX_PANEL(FightInfoPanel);
OMBRIX_PANEL(FightPowerJumpPanel);
OMBRIX_PANEL(FunctionNoticePanel);
OMBRIX_PANEL(FunctionOpenPanel);
OMBRIX_PANEL(GameSettingPanel);
OMBRIX_PANEL(MapPanel);
OMBRIX_PANEL(PassLevelPanel);
OMBRIX_PANEL(ScenePanel);

}  // namespace ombrix
