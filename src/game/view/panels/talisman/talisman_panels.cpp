/*
 * Registers the illustration panel and the talisman panel through the OMBRIX_PANEL macro.
 */
#include "game/view/panels/talisman/talisman_illustration_panel.h"
#include "game/view/panels/talisman/talisman_panel.h"

namespace ombrix {

OMBRIX_PANEL(TalismanIllustrationPanel);
OMBRIX_PANEL(TalismanPanel);

}  // namespace ombrix
