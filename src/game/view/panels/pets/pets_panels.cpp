// Pets and the saintess: the panel classes of this area.

#include "game/view/panels/pets/pet_panel.h"

namespace ombrix {

OMBRIX_PANEL(PetPanel);

}  // namespace ombrix
