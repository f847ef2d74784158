/*
 * Applies the panel macro to `FashionPanel` and defines nothing else here.
 */
#include "game/view/panels/wardrobe/fashion_panel.h"

namespace ombrix {

OMBRIX_PANEL(FashionPanel);

}  // namespace ombrix
