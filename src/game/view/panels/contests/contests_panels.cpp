// Arena, tournaments, king contest, escort, faction war, quiz, cloud-nine climb and city war: the panel classes of this area.

#include "game/view/panels/contests/arena_panel.h"
#include "game/view/panels/contests/tournament_panels.h"

namespace ombrix {

OMBRIX_PANEL(ArenaPanel);
OMBRIX_PANEL(ArenaHistoryPanel);
OMBRIX_PANEL(GameRankRewardPanel);
OMBRIX_PANEL(XianDaoHuiScenePanel);

}  // namespace ombrix
