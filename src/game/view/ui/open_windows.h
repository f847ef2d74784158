#pragma once

namespace ombrix {

/// Whether a window is shown: a panel that `UIManager::CloseAllPanel` closes, not the HUD, the city or a scene's panel.
bool HasWindowOpen();

}  // namespace ombrix
