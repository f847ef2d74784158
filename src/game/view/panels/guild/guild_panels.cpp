// The guild, its war, teams and team rooms: the panel classes of this area.

#include "game/view/ui/ui_panel.h"

namespace ombrix {}  // namespace ombrix
