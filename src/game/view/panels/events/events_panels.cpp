// Daily experience, draws, the activity hub, achievements and the timed world events: the panel classes of this area.

#include "game/view/panels/events/achieve_panel.h"
#include "game/view/panels/events/achievement_panel.h"
#include "game/view/panels/events/activity_hub_panel.h"
#include "game/view/panels/events/bei_ming_kun_panel.h"
#include "game/view/panels/events/daily_exp_panel.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/panels/events/god_beast_panels.h"
#include "game/view/panels/events/guard_ling_xiao_panel.h"
#include "game/view/panels/events/immortal_rank_reward_panel.h"
#include "game/view/panels/events/limit_activity_panel.h"
#include "game/view/panels/events/lucky_wheel_panel.h"
#include "game/view/panels/events/master_task_msg_panel.h"
#include "game/view/panels/events/peach_festival_panel.h"
#include "game/view/panels/events/treasure_panels.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

// The macro takes the class name, which need not match its header: XianWeiRewardPanel comes from
// immortal_rank_reward_panel.h, and god_beast_panels.h supplies both GodBeastComingPanel and
// TameGodBeastPanel. A panel added here needs its header among the includes above. The names stand
// in alphabetical order, which makes a missing or doubled entry easy to spot.
OMBRIX_PANEL(AchievePanel);
OMBRIX_PANEL(AchievementPanel);
OMBRIX_PANEL(ActivityPanel);
OMBRIX_PANEL(BeiMingKunPanel);
OMBRIX_PANEL(EveryDayExperiencePanel);
OMBRIX_PANEL(GodBeastComingPanel);
OMBRIX_PANEL(GuardLingXiaoPanel);
OMBRIX_PANEL(LimitActivityPanel);
OMBRIX_PANEL(LuckyWheelPanel);
OMBRIX_PANEL(MasterTaskMsgPanel);
OMBRIX_PANEL(PeachActivationPanel);
OMBRIX_PANEL(SkyGodComingPanel);
OMBRIX_PANEL(StargentlemanComingPanel);
OMBRIX_PANEL(TameGodBeastPanel);
OMBRIX_PANEL(TreasurePanel);
OMBRIX_PANEL(TreasurePreviewPanel);
OMBRIX_PANEL(TreasureRewardPanel);
OMBRIX_PANEL(XianWeiRewardPanel);

}  // namespace ombrix
