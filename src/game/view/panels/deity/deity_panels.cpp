// God souls, divine weapons, god equipment, guardians and decomposition: the panel classes of this area.

#include "game/view/ui/ui_panel.h"

namespace ombrix {}  // namespace ombrix
