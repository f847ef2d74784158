#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The backdrop of a turn battle. It is all template, and the battle manager loads it by itself.
class BattlePanel final : public OmbrixUIPanel<BattlePanel> {};

}  // namespace ombrix
