// Spirit children, sky gods, immortal companions, star lords and the companion attribute panel: the panel classes of this area.

#include "game/view/ui/ui_panel.h"

namespace ombrix {}  // namespace ombrix
