/*
 * Fills its window with the shared boss page, fixed to the guild boss's rule type.
 */
#include "game/view/panels/guild/troops_boss_panel.h"

#include "game/view/panels/guild/troops_boss_component.h"

namespace ombrix {

void TroopsBossPanel::OnStart(const Args&) {
    Find("Panel/TroopsBossComponent")->GetOrAdd<TroopsBossComponent>()->Init(SceneRuleType::TroopsBoss);
}

}  // namespace ombrix
