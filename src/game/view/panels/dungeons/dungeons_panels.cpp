// Dungeons, bosses, expeditions, cross-server battles and tribulations: the panel classes of this area.

#include "game/view/panels/dungeons/across_bian_shen_panel.h"
#include "game/view/panels/dungeons/across_panel.h"
#include "game/view/panels/dungeons/boss_panel.h"
#include "game/view/panels/dungeons/boss_prompt_panel.h"
#include "game/view/panels/dungeons/copy_map_panel.h"
#include "game/view/panels/dungeons/customs_rank_panel.h"
#include "game/view/panels/dungeons/disaster_panel.h"
#include "game/view/panels/dungeons/first_clearance_panel.h"
#include "game/view/panels/dungeons/mao_xian_panel.h"
#include "game/view/panels/dungeons/span_server_boss_settle_panel.h"
#include "game/view/panels/dungeons/xian_shan_box_panels.h"
#include "game/view/panels/dungeons/ye_wai_boss_panel.h"
#include "game/view/panels/dungeons/yuan_zheng_enemy_panel.h"
#include "game/view/panels/dungeons/yuan_zheng_team_panel.h"
#include "game/view/panels/dungeons/yuan_zheng_zhu_fu_panel.h"

namespace ombrix {

// One entry for each panel class, in alphabetical order, so that a missing or doubled one is easy
// to spot. There are more entries than panel headers above, since a header may declare several
// panels.
OMBRIX_PANEL(AcrossBianShenPanel);
OMBRIX_PANEL(AcrossPanel);
OMBRIX_PANEL(BossPanel);
OMBRIX_PANEL(BossPromptPanel);
OMBRIX_PANEL(CopyMapPanel);
OMBRIX_PANEL(CustomsRankPanel);
// Declared in disaster_panel.h together with DisasterPanel, which opens it by its PanelEnum value
// when the box button of a card is clicked.
OMBRIX_PANEL(DisasterOpenRewardPanel);
OMBRIX_PANEL(DisasterPanel);
OMBRIX_PANEL(FirstClearancePanel);
OMBRIX_PANEL(MaoXianPanel);
OMBRIX_PANEL(SpanServerBossSettlePanel);
// This panel and the next share xian_shan_box_panels.h.
OMBRIX_PANEL(XianShanBoxRewardPanel);
OMBRIX_PANEL(XianShanBoxSelectPanel);
OMBRIX_PANEL(YeWaiBossPanel);
OMBRIX_PANEL(YuanZhengEnemyPanel);
// Has no header under its own name; its declaration comes in with the includes above.
OMBRIX_PANEL(YuanZhengShuShengPanel);
OMBRIX_PANEL(YuanZhengTeamPanel);
OMBRIX_PANEL(YuanZhengZhuFuPanel);

}  // namespace ombrix
