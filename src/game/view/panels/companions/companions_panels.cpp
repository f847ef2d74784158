// Spirit children, sky gods, immortal companions, star lords and the companion attribute panel: the panel classes of
// this area.

#include "game/view/panels/companions/god_couple_attribute_panel.h"
#include "game/view/panels/companions/god_couple_panel.h"
#include "game/view/panels/companions/god_element_panel.h"
#include "game/view/panels/companions/god_panel.h"
#include "game/view/panels/companions/god_talent_panel.h"
#include "game/view/panels/companions/ling_tong_panel.h"
#include "game/view/panels/companions/xing_jun_panel.h"
#include "game/view/panels/companions/yu_hun_panels.h"
#include "game/view/panels/companions/zhu_zhan_xiang_qing_panel.h"

namespace ombrix {

OMBRIX_PANEL(GodCoupleAttributePanel);
OMBRIX_PANEL(GodCouplePanel);
OMBRIX_PANEL(GodElementPanel);
OMBRIX_PANEL(GodPanel);
OMBRIX_PANEL(GodTalentPanel);
OMBRIX_PANEL(LingTongPanel);
OMBRIX_PANEL(XingJunAptitudePanel);
OMBRIX_PANEL(XingJunPanel);
OMBRIX_PANEL(YuHunEquipPanel);
OMBRIX_PANEL(YuHunUpgradePanel);
OMBRIX_PANEL(ZhuZhanXiangQingPanel);

}  // namespace ombrix
