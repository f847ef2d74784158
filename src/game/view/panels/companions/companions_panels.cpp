// Spirit children, sky gods, immortal companions, star lords and the companion attribute panel: the panel classes of
// this area.

#include "game/view/panels/companions/god_couple_attribute_panel.h"

namespace ombrix {

OMBRIX_PANEL(GodCoupleAttributePanel);

}  // namespace ombrix
