#pragma once

#include <vector>

#include "game/net/records/common_records.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/types/table_enums.h"
#include "host/base/ordered_map.h"

namespace ombrix {
struct DCDynamicEx;
struct DCNumericalEx;
class OmbrixDataFunc;
}  // namespace ombrix

// How the role grows by the rows of the numerical table, and what that makes of its attributes.
namespace ombrix::sandbox {

class Game;
class Role;

using Attributes = OrderedMap<AttributeType, u32>;

/// The row of the value `type`/`subtype` at `level`. Rows are looked for under that subtype, then, for a divine
/// weapon's line or a companion, under its quality, and last under subtype 0. A card's are under its quality x 100 +
/// its class.
const DCNumericalEx* GrowthRow(NumericalType type, Subtype subtype, u64 level);

/// The dynamic row of `type` whose range of values holds `value`, or that an open-ended row reaches: the rule by which
/// the windows look up a level's row or a place's band (places count from 0).
const DCDynamicEx* DynamicRow(DynamicDataType type, u32 value);
/// What the band of `type` that holds `value` pays, as a ranking's reward window lists it (its `firstCapitals`);
/// nothing where no band holds it.
std::vector<StCapitalData> BandReward(DynamicDataType type, u32 value);

/// Which diamonds a bought step may take: bound ones first and then plain ones, or, where the window tests only plain
/// diamonds before it asks, those alone.
enum class StepDiamonds { BoundFirst, PlainOnly };

/// With auto-buy on, diamonds stand in for missing materials.
bool PayForStep(Game& game, const OmbrixDataFunc& materials, u32 diamondsEach = 100,
                StepDiamonds diamonds = StepDiamonds::BoundFirst);

/// The general rule: one step towards the next row, for its `materials`. Where the row's `needValue` names an
/// experience (`#MountExp|100`) the step adds 10 to that, and the level rises once it is full; else it rises at once.
/// A companion's first level costs the `materials` of its monster row. False when the step cannot be taken.
bool Advance(Game& game, NumericalType type, Subtype subtype);

/// The key of a spirit child's slot at a level, or of a soul gem's slot, among the rows of its numerical.
constexpr u32 kSlotFactor = 1000;
constexpr u16 SlotKey(u32 slot, u32 level) {
    return static_cast<u16>(slot * kSlotFactor + level);
}

void AddAttributes(Attributes& sum, const OmbrixDataFunc& list);
/// Those of the level, the worn items, the fate stones, the companions and the current row of every numerical.
Attributes AttributesOf(const Role& role);

/// Those of the stones in the fate slots: the row of each stone's level and of its slot's strengthening.
void AddFateStones(Attributes& sum, const Role& role);

void SendAttributes(Game& game);
/// Works out the attributes and the fight power, in all and by numerical type, and sends what has changed.
void UpdateFightPower(Game& game);
/// The same for the power of a feature that consists of what is worn in the slots from `first` up to `end`.
void UpdateWornPower(Game& game, NumericalType feature, EquipType first, EquipType end);

}  // namespace ombrix::sandbox
