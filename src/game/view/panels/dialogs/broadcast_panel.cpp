/*
 * Gives the panel macro a class that adds no behaviour.
 */
#include "game/view/panels/dialogs/broadcast_panel.h"

namespace ombrix {

OMBRIX_PANEL(BroadcastPanel);

}  // namespace ombrix
