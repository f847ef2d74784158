#include "game/view/panels/wardrobe/fashion_panel.h"
#include "game/view/panels/wardrobe/metamorphose_component.h"

namespace ombrix {

OMBRIX_COMPONENT(MetamorphoseComponent);
OMBRIX_PANEL(FashionPanel);

}  // namespace ombrix
