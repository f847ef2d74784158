// Arena, tournaments, king contest, escort, faction war, quiz, cloud-nine climb and city war: the panel classes of this area.

#include "game/view/panels/contests/arena_panel.h"
#include "game/view/panels/contests/city_war_panels.h"
#include "game/view/panels/contests/cloud_nine_panels.h"
#include "game/view/panels/contests/escort_panel.h"
#include "game/view/panels/contests/escort_result_panels.h"
#include "game/view/panels/contests/king_panels.h"
#include "game/view/panels/contests/match_panel.h"
#include "game/view/panels/contests/quiz_panels.h"
#include "game/view/panels/contests/tournament_panels.h"
#include "game/view/panels/contests/xianmo_fight_panel.h"
#include "game/view/panels/contests/xianmo_reward_panels.h"

namespace ombrix {

// Each line names one panel class of this area, so a new panel needs both its line here and the
// header that declares it among the includes.
OMBRIX_PANEL(ArenaPanel);
OMBRIX_PANEL(ArenaHistoryPanel);
OMBRIX_PANEL(GameRankRewardPanel);
OMBRIX_PANEL(XianDaoHuiScenePanel);
OMBRIX_PANEL(AnswerPanel);
OMBRIX_PANEL(AnswerRankPanel);
OMBRIX_PANEL(AnswerResultPanel);
OMBRIX_PANEL(KingRankingPanel);
OMBRIX_PANEL(KingLastRankingPanel);
OMBRIX_PANEL(KingWorshipPanel);
OMBRIX_PANEL(MatchPanel);
OMBRIX_PANEL(XianMoRankRewardPanel);
OMBRIX_PANEL(XianMoScoreRewardPanel);
OMBRIX_PANEL(ImmortalEvilRankPanel);
// The four classes of cloud_nine_panels.h, whose methods are spread over three source files.
OMBRIX_PANEL(CloudScenePanel);
OMBRIX_PANEL(CloudNineRankPanel);
OMBRIX_PANEL(CloudNineRankedPanel);
OMBRIX_PANEL(CloudResultPanel);
// Panels refer to one another by PanelEnum value rather than by class: EscortPanel opens
// EscortFightPanel and EscortRewardPanel that way, with the arguments passed as a list.
OMBRIX_PANEL(EscortPanel);
OMBRIX_PANEL(XianMoFightPanel);
OMBRIX_PANEL(EscortFightPanel);
OMBRIX_PANEL(EscortRewardPanel);
OMBRIX_PANEL(AcrossWarScenePanel);
OMBRIX_PANEL(CrossWarCityInfoPanel);
OMBRIX_PANEL(CrossWarOccupyPanel);
OMBRIX_PANEL(CrossBattleResultPanel);

}  // namespace ombrix
