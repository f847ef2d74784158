/*
 * Maps a scene rule to its own display, with several rules sharing ScenePanel.
 */
#include "game/scene/scene_screens.h"

namespace ombrix {

std::optional<PanelEnum> ScenePanelOf(SceneRuleType type) {
    switch (type) {
        case SceneRuleType::CrossBoss:
        case SceneRuleType::TroopsBoss:
        case SceneRuleType::TroopsMap: return PanelEnum::ScenePanel;
        case SceneRuleType::CrossZhengBa: return PanelEnum::AcrossWarScenePanel;
        case SceneRuleType::CloudNine: return PanelEnum::CloudScenePanel;
        case SceneRuleType::XianDaoHui: return PanelEnum::XianDaoHuiScenePanel;
        case SceneRuleType::TroopsBattle: return PanelEnum::TroopsWarScenePanel;
        // Stages end up here too; with no value, ShowCurScenePanel leaves MainCityPanel alone.
        default: return std::nullopt;
    }
}

}  // namespace ombrix
