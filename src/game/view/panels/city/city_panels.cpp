/*
 * Registers MainCityPanel through the OMBRIX_PANEL macro, apart from the panel's own sources.
 */
#include "game/view/panels/city/main_city_panel.h"

namespace ombrix {

OMBRIX_PANEL(MainCityPanel);

}  // namespace ombrix
