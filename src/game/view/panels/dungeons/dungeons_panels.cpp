// Dungeons, bosses, expeditions, cross-server battles and tribulations: the panel classes of this area.

#include "game/view/panels/dungeons/copy_map_panel.h"
#include "game/view/panels/dungeons/customs_rank_panel.h"
#include "game/view/panels/dungeons/first_clearance_panel.h"

namespace ombrix {

OMBRIX_PANEL(CopyMapPanel);
OMBRIX_PANEL(CustomsRankPanel);
OMBRIX_PANEL(FirstClearancePanel);

}  // namespace ombrix
