#include "game/view/panels/guild/troops_war_parts.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

std::shared_ptr<TimerGroup> TroopsWarWindow() {
    return TimerGroupManager::Inst().GetGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(SceneRuleType::TroopsBattle));
}

std::string TroopsWarTimeLeft(const TimerGroup& window, DurationStyle style) {
    return TextPart(kWarTimeTexts, WarTimePart::Left,
                    GameHelper::GetDateStr(OmbrixTime::timestamp(), window.nearEndTime(), style));
}

u64 HealthPercent(u64 hp, u64 maxHp) {
    if (maxHp == 0) return 0;
    if (hp <= UINT64_MAX / 100) return hp * 100 / maxHp;
    // Beyond that hp x 100 would wrap.
    return static_cast<u64>(static_cast<long double>(hp) * 100 / static_cast<long double>(maxHp));
}

float HealthShare(u64 hp, u64 maxHp) {
    return maxHp == 0 ? 0.0f : static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp));
}

}  // namespace ombrix
