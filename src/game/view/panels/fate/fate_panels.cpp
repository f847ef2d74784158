// Fate stones, skill re-rolls and companion draws: the panel classes of this area.

#include "game/view/ui/ui_panel.h"

namespace ombrix {}  // namespace ombrix
