#pragma once

#include "game/types/item_records.h"

// Where the handlers send what the role gains. That depends on what caused it.
namespace ombrix {

using Gain = BroadcastCapitalData;

/// Adds a gain to the summary of a sweep or of a battle's result. False when its cause has no such summary.
bool SummarizeGain(const Gain& gain);

/// Adds a gain to the earnings of smelting and the like, or to the winnings of a draw. False for any other cause.
bool CollectGain(const Gain& gain);

/// Floats a gain on the screen, unless its cause shows it in some other way.
void AnnounceGain(const Gain& gain);

}  // namespace ombrix
