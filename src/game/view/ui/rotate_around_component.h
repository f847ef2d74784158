#pragma once

#include "game/view/ui/ui_component.h"

namespace ombrix {

/// Spins its node about the node's own up axis.
class RotateAroundComponent final : public UIComponent {
public:
    /// What the owner means it to circle; the spin itself does not depend on it.
    Vec3 targetPos{};

private:
    void OnFrame() override;
};

}  // namespace ombrix
