/*
 * Stateless helpers for the guild war, which look up its hours, its score and its boss and turn
 * health into figures for display. Each call reads the managers or its arguments anew, so nothing
 * needs setting up between calls.
 */
#include "game/view/panels/guild/troops_war_parts.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/monster_unit.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

std::shared_ptr<TimerGroup> TroopsWarWindow() {
    return TimerGroupManager::Inst().GetGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(SceneRuleType::TroopsBattle));
}

std::string TroopsWarTimeLeft(const TimerGroup& window, DurationStyle style) {
    // Once the war's hours are over, the window's end is tomorrow's: the war itself has no time left.
    const u32 now = OmbrixTime::timestamp();
    const u32 end = window.Contain(now) ? window.nearEndTime() : now;
    return TextPart(kWarTimeTexts, WarTimePart::Left, GameHelper::GetDateStr(now, end, style));
}

u32 WarScoreOf(const OmbrixDataFunc& capitals) {
    for (const ConfigCapital* capital : capitals.capitals()) {
        // All three fields must match, as other numericals share the type and differ only in
        // subType or level.
        const bool isScore = capital->type == CapitalType::Numerical &&
                             capital->subType == ToNumber(NumericalType::MiscNumerical) &&
                             capital->level.value == ToNumber(MiscType::TroopsBattleScore);
        if (isScore) return capital->count.value;
    }
    return 0;
}

// Passes over empty entries, monsters without a row and units of another type. The result is empty
// when none is left, so callers must check it.
Ref<MonsterUnit> FirstMapMonster() {
    for (const auto& [id, monster] : MonsterManager::Inst().GetAllMonster()) {
        if (monster && monster->monsterCfg() && monster->type() == BattleUnitType::Monster) return monster;
    }
    return {};
}

u64 HealthPercent(u64 hp, u64 maxHp) {
    if (maxHp == 0) return 0;
    // Multiplying first keeps the fraction: 50 of 200 gives 5000 / 200 = 25, while 50 / 200 would
    // already be 0.
    if (hp <= UINT64_MAX / 100) return hp * 100 / maxHp;
    // Beyond that hp x 100 would wrap.
    return static_cast<u64>(static_cast<long double>(hp) * 100 / static_cast<long double>(maxHp));
}

float HealthShare(u64 hp, u64 maxHp) {
    // Divides as double, and narrows to float only at the end.
    return maxHp == 0 ? 0.0f : static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp));
}

}  // namespace ombrix
