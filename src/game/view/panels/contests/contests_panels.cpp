// Arena, tournaments, king contest, escort, faction war, quiz, cloud-nine climb and city war: the panel classes of this area.

#include "game/view/ui/ui_panel.h"

namespace ombrix {}  // namespace ombrix
