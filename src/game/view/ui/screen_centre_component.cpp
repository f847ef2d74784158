#include "engine/core/engine_component.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {

/// Moves a node of the world to the middle of the screen, once, and keeps its depth. Only templates name it.
class ScreenCentreComponent final : public OmbrixEngineComponent {
private:
    void OnStarted() override {
        const Vec3 centre = UIManager::Inst().GetWorldPos({0, 0, 0});
        node().SetPosition({centre.x, centre.y, node().position().z});
    }
};

OMBRIX_COMPONENT(ScreenCentreComponent);

}  // namespace ombrix
