// God souls, divine weapons, god equipment, guardians and decomposition: the panel classes of this area.

#include "game/view/panels/deity/god_equip_awake_panel.h"
#include "game/view/panels/deity/god_equip_panel.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

OMBRIX_PANEL(GodEquipPanel);
OMBRIX_PANEL(GodEquipAwakePanel);

}  // namespace ombrix
