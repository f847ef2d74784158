#include "game/view/panels/advance/advance_component.h"
