// Dungeons, bosses, expeditions, cross-server battles and tribulations: the panel classes of this area.

#include "game/view/panels/dungeons/copy_map_panel.h"

namespace ombrix {

OMBRIX_PANEL(CopyMapPanel);

}  // namespace ombrix
