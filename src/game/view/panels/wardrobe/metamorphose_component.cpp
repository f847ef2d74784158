#include "game/view/panels/wardrobe/metamorphose_component.h"
