#pragma once

#include <optional>

#include "game/types/battle_enums.h"
#include "game/types/panel_enum.h"

namespace ombrix {

/// The display that a scene of this rule opens over the main screen, if any.
std::optional<PanelEnum> ScenePanelOf(SceneRuleType type);

}  // namespace ombrix
