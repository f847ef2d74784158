#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/types/numerical_enums.h"
#include "game/types/player_records.h"
#include "game/types/subtype.h"

// The expedition's line-up as the hall, the line-up window and the rival's window see it: the player and each family
// of companions, each named by the numerical of its companions' levels.
namespace ombrix {
struct DCDynamicEx;
}

namespace ombrix::expedition {

using AssistList = std::vector<std::shared_ptr<ExpeditionAssistData>>;

/// The player's own row of the line-up.
inline constexpr NumericalType kPlayerKind = NumericalType::Max;

/// The player, pets, then each companion family whose function is open now.
std::vector<NumericalType> AssistTypeList();
/// The places of a family in the line-up.
u32 SlotsOf(NumericalType kind);
/// Its name on screen.
std::string KindName(NumericalType kind);
/// The player's row and the saintess's are fixed: nobody joins or leaves them.
bool IsFixed(NumericalType kind);
/// The family's list in the line-up; reading one that the server never sent starts it empty.
AssistList& AssistsOf(NumericalType kind);
/// Whether an owned companion of the family could still take one of its places.
bool HasFreeSlot(NumericalType kind);
bool AnyFreeSlot(const std::vector<NumericalType>& kinds);

/// The expedition's prices: a reset from the second on, and a revive. Null without the row.
const DCDynamicEx* Prices();
/// Sends a numerical request of the main player.
void Request(NumericalType type, Subtype subType, u32 value);

}  // namespace ombrix::expedition
