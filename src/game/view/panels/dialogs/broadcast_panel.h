#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Only a holder: `BroadcastManager` puts its notices under it, and `UIManager` the flying red packets.
class BroadcastPanel : public OmbrixUIPanel<BroadcastPanel> {};

}  // namespace ombrix
