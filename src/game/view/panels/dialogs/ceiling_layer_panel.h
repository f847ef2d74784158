#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// An empty layer above the windows, across which `UIManager` flies coins.
class CeilingLayerPanel final : public OmbrixUIPanel<CeilingLayerPanel> {};

}  // namespace ombrix
