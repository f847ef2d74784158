// Daily experience, draws, the activity hub, achievements and the timed world events: the panel classes of this area.

#include "game/view/ui/ui_panel.h"

namespace ombrix {}  // namespace ombrix
