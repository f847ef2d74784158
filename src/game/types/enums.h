#pragma once

// All of the game's shared enumerations, for source files. A header includes only the topics that it needs.
#include "game/types/account_enums.h"
#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/panel_enum.h"
#include "game/types/player_enums.h"
#include "game/types/prompt_type.h"
#include "game/types/social_enums.h"
#include "game/types/sound_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/table_enums.h"
#include "game/types/task_enums.h"
#include "game/types/ui_enums.h"
