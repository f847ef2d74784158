#pragma once

#include "game/view/ui/game_helper.h"

// The array in which the main player's totems stand, as the totem panel and the battle's tips both show it.
namespace ombrix::totem_array {

inline constexpr u32 kPositions = 10;

/// The subtype of `NumericalType::TotemZhenWeiCount` that holds a position, counted from 0.
constexpr u32 SubtypeOf(u32 position) {
    return 100 + position;
}

/// 0 for an empty position.
u32 TotemAt(u32 position);
u32 OccupiedCount();
/// How many positions may be occupied at once; which ones is up to the player.
u32 UnlockedCount();
/// Every totem but the first adds a tenth to what each of them lends.
u32 BonusPercent();

/// The attributes of all the spirits, placed or not.
AttrMap SpiritAttributes();
/// Replaces the rows of `list` with one for each placed totem: its position and what it lends.
void ShowLentAttributes(NodeRef list);

}  // namespace ombrix::totem_array
