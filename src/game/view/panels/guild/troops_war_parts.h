#pragma once

// What the guild war's entry and its scene share: the war's hours and the health of its bosses.

#include <memory>

#include "host/scene/ref.h"
#include "game/types/text_id.h"
#include "game/view/ui/text_styles.h"

namespace ombrix {

class MonsterUnit;
class OmbrixDataFunc;
class TimerGroup;

inline constexpr TextId kWarTimeTexts{619};  // when the war opens; the time left
enum class WarTimePart { Opens, Left };
/// A shield at its full strength, in hundredths of a per cent.
inline constexpr u32 kFullShield = 10000;

/// The war's opening hours; null without them.
std::shared_ptr<TimerGroup> TroopsWarWindow();
/// The time left of the war's current hours, in its time text.
std::string TroopsWarTimeLeft(const TimerGroup& window, DurationStyle style);

/// The war score in a list of capitals: the count of its first war-score numerical, else 0.
u32 WarScoreOf(const OmbrixDataFunc& capitals);
/// The boss of a floor: the first monster of the map that has its row and is a monster.
Ref<MonsterUnit> FirstMapMonster();

/// Health in whole per cent, rounded down; 0 for a boss without health.
u64 HealthPercent(u64 hp, u64 maxHp);
/// Health as a bar's share; 0 for a boss without health.
float HealthShare(u64 hp, u64 maxHp);

}  // namespace ombrix
