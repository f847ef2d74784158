/*
 * Names DanmedicinePanel to the OMBRIX_PANEL macro, once for the whole class.
 */
#include "game/view/panels/meridian/danmedicine_panel.h"

namespace ombrix {

OMBRIX_PANEL(DanmedicinePanel);

}  // namespace ombrix
