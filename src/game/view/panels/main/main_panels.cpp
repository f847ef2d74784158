/*
 * Applies the OMBRIX_PANEL macro to MainPanel and does nothing else.
 */
#include "game/view/panels/main/main_panel.h"

namespace ombrix {

OMBRIX_PANEL(MainPanel);

}  // namespace ombrix
