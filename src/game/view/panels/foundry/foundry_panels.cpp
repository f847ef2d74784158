/*
 * Hands the three panel classes of the foundry to OMBRIX_PANEL, one line each.
 */
#include "game/view/panels/foundry/equip_resolve_panel.h"
#include "game/view/panels/foundry/foundry_panel.h"
#include "game/view/panels/foundry/fu_wen_he_cheng_panel.h"

namespace ombrix {

OMBRIX_PANEL(EquipResolvePanel);
OMBRIX_PANEL(FoundryPanel);
OMBRIX_PANEL(FuWenHeChengPanel);

}  // namespace ombrix
