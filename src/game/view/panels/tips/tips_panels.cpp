/*
 * Applies `OMBRIX_PANEL` to `TipsPanel`, separately from its skill cards.
 */
#include "game/view/panels/tips/tips_panel.h"

namespace ombrix {

OMBRIX_PANEL(TipsPanel);

}  // namespace ombrix
