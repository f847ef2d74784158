/*
 * Applies OMBRIX_PANEL to the four bag panel classes, including the header of each for that
 * purpose.
 */
#include "game/view/panels/bag/add_bag_panel.h"
#include "game/view/panels/bag/bag_panel.h"
#include "game/view/panels/bag/select_smelt_panel.h"
#include "game/view/panels/bag/smelt_panel.h"

namespace ombrix {

OMBRIX_PANEL(AddBagPanel);
OMBRIX_PANEL(BagPanel);
OMBRIX_PANEL(SelectSmeltPanel);
OMBRIX_PANEL(SmeltPanel);

}  // namespace ombrix
