/*
 * Invokes OMBRIX_PANEL once for each of the two card panels.
 */
#include "game/view/panels/illustration/illustration_panel.h"
#include "game/view/panels/illustration/illustration_upgrade_panel.h"

namespace ombrix {

OMBRIX_PANEL(IllustrationPanel);
OMBRIX_PANEL(IllustrationUpgradePanel);

}  // namespace ombrix
