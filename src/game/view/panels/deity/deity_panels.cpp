// God souls, divine weapons, god equipment, guardians and decomposition: the panel classes of this area.

#include "game/view/panels/deity/god_equip_awake_panel.h"
#include "game/view/panels/deity/god_equip_panel.h"
#include "game/view/panels/deity/god_soul_panel.h"
#include "game/view/panels/deity/guard_post_panels.h"
#include "game/view/panels/deity/guarding_panel.h"
#include "game/view/panels/deity/shen_qi_shen_yuan_panel.h"
#include "game/view/panels/deity/weapon_soul_panels.h"
#include "game/view/panels/deity/weapon_spirit_panels.h"
#include "game/view/panels/deity/yu_hun_resolve_panels.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

// Applies OMBRIX_PANEL once to each of fourteen panel classes and holds no logic of its own. The
// classes come from the nine panel headers included above, so one header may supply several of
// them. A class that is renamed or removed in its header has to be changed here as well.
OMBRIX_PANEL(GodEquipPanel);
OMBRIX_PANEL(GodEquipAwakePanel);
OMBRIX_PANEL(GodSoulPanel);
OMBRIX_PANEL(ShenQiJiLingPanel);
OMBRIX_PANEL(ShenQiJueXingPanel);
OMBRIX_PANEL(ShenQiShenYuanPanel);
OMBRIX_PANEL(ShenQiYuanHunPanel);
OMBRIX_PANEL(ShenQiTianHunPanel);
OMBRIX_PANEL(GuardingPanel);
OMBRIX_PANEL(GuardGodSelectPanel);
OMBRIX_PANEL(GuardUpgradePanel);
OMBRIX_PANEL(GuardRankPanel);
OMBRIX_PANEL(YuHunResolvePanel);
OMBRIX_PANEL(YuHunResolveSelectPanel);

}  // namespace ombrix
