/*
 * Gives the panel macro a class that adds no behaviour.
 */
#include "game/view/panels/dialogs/ceiling_layer_panel.h"

namespace ombrix {

OMBRIX_PANEL(CeilingLayerPanel);

}  // namespace ombrix
