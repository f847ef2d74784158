#pragma once

#include "game/net/records/common_records.h"

namespace ombrix {
struct ConfigCapital;
}

// Money and items in and out of the role's hands. Each change is sent to the client.
namespace ombrix::sandbox {

class Game;

/// A table's capital, `times` over, as the wire has it.
StCapitalData AmountOf(const ConfigCapital& capital, u32 times = 1);

/// False, and nothing is taken, when the role has too little.
bool TakeAmount(Game& game, const StCapitalData& price, TriggerType trigger);
void GiveAmount(Game& game, const StCapitalData& gain, TriggerType trigger);

}  // namespace ombrix::sandbox
