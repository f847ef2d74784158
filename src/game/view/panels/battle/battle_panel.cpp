/*
 * Applies OMBRIX_PANEL to BattlePanel, which adds no code of its own.
 */
#include "game/view/panels/battle/battle_panel.h"

namespace ombrix {

OMBRIX_PANEL(BattlePanel);

}  // namespace ombrix
