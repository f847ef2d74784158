/*
 * Applies `OMBRIX_PANEL` to the totem panel and defines nothing else.
 */
#include "game/view/panels/totem/totem_panel.h"

namespace ombrix {

OMBRIX_PANEL(TotemPanel);

}  // namespace ombrix
