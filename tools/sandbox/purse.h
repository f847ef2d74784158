#pragma once

#include <vector>

#include "game/net/records/common_records.h"
#include "game/types/table_enums.h"

namespace ombrix {
struct ConfigCapital;
struct DCDynamicEx;
class OmbrixDataFunc;
}  // namespace ombrix

// Money, items and numericals in and out of the role's hands. Each change is sent to the client.
namespace ombrix::sandbox {

class Game;
class Role;

/// A table's capital, `times` over, as the wire has it.
StCapitalData AmountOf(const ConfigCapital& capital, u32 times = 1);
/// The same for a table's list, with its ranges and odds drawn.
std::vector<StCapitalData> AmountsOf(const OmbrixDataFunc& list, u32 times = 1);

/// False, and nothing is taken, when the role has too little. A numerical is a condition: it is never taken.
bool TakeAmount(Game& game, const StCapitalData& price, TriggerType trigger);
/// Equipment that finds the bag full is lost.
void GiveAmount(Game& game, const StCapitalData& gain, TriggerType trigger);

/// Whether the role meets a list of costs or conditions.
bool CanPay(const Role& role, const OmbrixDataFunc& costs, u32 times = 1);
/// All or nothing.
bool Pay(Game& game, const OmbrixDataFunc& costs, TriggerType trigger, u32 times = 1);
void Grant(Game& game, const OmbrixDataFunc& gains, TriggerType trigger, u32 times = 1);
void GrantItem(Game& game, u16 itemID, u32 count, TriggerType trigger = TriggerType::None);

/// The draw table's row of a draw of `kind` by `button` (a hundred rows to a kind): its price first, and what each
/// press brings beside its prizes second; null where the table has none.
const DCDynamicEx* DrawRow(u32 kind, u32 button);
/// The price of a draw of `kind` by `button`, from its row; null where the table has none.
const ConfigCapital* DrawPrice(u32 kind, u32 button);
/// The items of a draw's prize pool, in the order that the ui-config row `uiType` of subtype 0 lists them; drawn in
/// turn. Empty where the table has no such row.
std::vector<u16> PoolItems(u16 uiType);

}  // namespace ombrix::sandbox
