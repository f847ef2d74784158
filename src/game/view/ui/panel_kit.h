#pragma once

// What the source file of nearly every panel needs; see docs/panels.md.

#include "engine/core/format.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/types/event_types.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/panel_parts.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"
