// Friends, chat, mail, rankings, marriage and mentors: the panel classes of this area.

#include "game/view/ui/ui_panel.h"

namespace ombrix {}  // namespace ombrix
