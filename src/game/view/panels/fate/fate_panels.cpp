// Fate stones, skill re-rolls and companion draws: the panel classes of this area.

#include "game/view/panels/fate/fate_awake_panel.h"
#include "game/view/panels/fate/fate_conversion_panel.h"
#include "game/view/panels/fate/fate_equip_panel.h"
#include "game/view/panels/fate/fate_exchange_panel.h"
#include "game/view/panels/fate/fate_illustration_panel.h"
#include "game/view/panels/fate/fate_intensify_panel.h"
#include "game/view/panels/fate/assist_tips_panel.h"
#include "game/view/panels/fate/fate_panel.h"
#include "game/view/panels/fate/pet_catch_panel.h"
#include "game/view/panels/fate/recruitspirit_panel.h"
#include "game/view/panels/fate/skill_baptize_panel.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

// Applies OMBRIX_PANEL once to each panel class of the area, which keeps the whole set in one list
// rather than spread over the files that hold the methods. The headers included above bring in the
// classes named here, so a new panel needs both its header and a line in this list.
OMBRIX_PANEL(FatePanel);
OMBRIX_PANEL(FateIllustrationPanel);
OMBRIX_PANEL(FateEquipPanel);
OMBRIX_PANEL(FateIntensifyPanel);
OMBRIX_PANEL(FateAwakePanel);
OMBRIX_PANEL(FateConversionPanel);
OMBRIX_PANEL(FateExchangePanel);
OMBRIX_PANEL(FateExchangeResultPanel);
OMBRIX_PANEL(SkillBaptizePanel);
OMBRIX_PANEL(RecruitspiritPanel);
OMBRIX_PANEL(AssistTipsPanel);
OMBRIX_PANEL(PetCatchPanel);

}  // namespace ombrix
