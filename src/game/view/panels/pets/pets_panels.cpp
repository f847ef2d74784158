// Pets and the saintess: the panel classes of this area.

#include "game/view/panels/pets/pet_atlas_panel.h"
#include "game/view/panels/pets/pet_detailed_attr_panel.h"
#include "game/view/panels/pets/pet_exchange_panel.h"
#include "game/view/panels/pets/pet_fate_panel.h"
#include "game/view/panels/pets/pet_panel.h"
#include "game/view/panels/pets/pet_qualification_panel.h"
#include "game/view/panels/pets/saintess_descend_panel.h"
#include "game/view/panels/pets/saintess_equip_panels.h"
#include "game/view/panels/pets/saintess_panel.h"
#include "game/view/panels/pets/saintess_wardrobe_panel.h"

namespace ombrix {

// Each line passes one panel class to the macro, under the name its header declares. The headers
// are included in full for this, and a further panel of this area takes both its header above and
// a line in this list.
OMBRIX_PANEL(PetAtlasPanel);
OMBRIX_PANEL(PetDetailedAttrPanel);
OMBRIX_PANEL(PetExchangePanel);
OMBRIX_PANEL(PetFatePanel);
OMBRIX_PANEL(PetPanel);
OMBRIX_PANEL(PetQualificationPanel);
OMBRIX_PANEL(SaintessCompoundPanel);
OMBRIX_PANEL(SaintessDescendPanel);
OMBRIX_PANEL(SaintessIntensifyPanel);
OMBRIX_PANEL(SaintessPanel);
OMBRIX_PANEL(SaintessLingZhuangPanel);

}  // namespace ombrix
