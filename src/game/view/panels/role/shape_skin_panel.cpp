/*
 * Applies OMBRIX_PANEL to ShapeSkinPanel, whose own behaviour is inline in its header.
 */
#include "game/view/panels/role/shape_skin_panel.h"

namespace ombrix {

OMBRIX_PANEL(ShapeSkinPanel);

}  // namespace ombrix
