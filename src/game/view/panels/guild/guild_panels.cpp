// The guild, its war, teams and team rooms: the panel classes of this area.

#include "game/view/panels/guild/dragon_palace_tips_panel.h"
#include "game/view/panels/guild/scene_team_panel.h"
#include "game/view/panels/guild/troops_boss_panel.h"
#include "game/view/panels/guild/troops_exchange_panel.h"
#include "game/view/panels/guild/troops_guard_panel.h"
#include "game/view/panels/guild/troops_fight_panel.h"
#include "game/view/panels/guild/troops_list_panel.h"
#include "game/view/panels/guild/troops_member_list_panel.h"
#include "game/view/panels/guild/troops_panel.h"
#include "game/view/panels/guild/troops_record_panel.h"
#include "game/view/panels/guild/troops_war_result_panel.h"
#include "game/view/panels/guild/troops_war_scene_panel.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

// Works as a pair with the class after it, which comes from the same header: the list opens the
// team panel through its PanelEnum name and then closes itself, once the player has a team.
OMBRIX_PANEL(SceneTeamPanel);
OMBRIX_PANEL(SceneTeamInfoPanel);
OMBRIX_PANEL(TroopsBossPanel);
OMBRIX_PANEL(TroopsPanel);
OMBRIX_PANEL(TroopsRecordPanel);
OMBRIX_PANEL(TroopsListPanel);
// Declared in a header that is not named after it, since the includes above hold none called
// troops_create_panel.
OMBRIX_PANEL(TroopsCreatePanel);
OMBRIX_PANEL(TroopsApplyListPanel);
OMBRIX_PANEL(TroopSelectNoticePanel);
OMBRIX_PANEL(TroopsChangeNamePanel);
OMBRIX_PANEL(TroopsMemberListPanel);
OMBRIX_PANEL(TroopsMemberMsgPanel);
OMBRIX_PANEL(TroopsContributionPanel);
OMBRIX_PANEL(TroopsGuardPanel);
OMBRIX_PANEL(TroopsExchangePanel);
OMBRIX_PANEL(TroopsFightPanel);
OMBRIX_PANEL(TroopsWarScenePanel);
// One entry covers both the palace and the cauldron, as the dialog picks its view by an argument.
OMBRIX_PANEL(DragonPalaceTipsPanel);
OMBRIX_PANEL(TroopsWarResultPanel);

}  // namespace ombrix
