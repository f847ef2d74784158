// Fate stones, skill re-rolls and companion draws: the panel classes of this area.

#include "game/view/panels/fate/fate_equip_panel.h"
#include "game/view/panels/fate/fate_illustration_panel.h"
#include "game/view/panels/fate/fate_intensify_panel.h"
#include "game/view/panels/fate/fate_panel.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

OMBRIX_PANEL(FatePanel);
OMBRIX_PANEL(FateIllustrationPanel);
OMBRIX_PANEL(FateEquipPanel);
OMBRIX_PANEL(FateIntensifyPanel);

}  // namespace ombrix
