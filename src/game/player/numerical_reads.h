#pragma once

#include <functional>

#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"

namespace ombrix {

class PlayerUnit;

/// Calls the watcher with each numerical that is read from a player, so that a tool can learn what a window's figures
/// come from. One watcher at a time; an empty one ends the watch.
using NumericalReadWatcher = std::function<void(const PlayerUnit& owner, NumericalType type, u32 subtype)>;
void WatchNumericalReads(NumericalReadWatcher watcher);
/// The same for the balances of money.
using MoneyReadWatcher = std::function<void(const PlayerUnit& owner, MoneyType type)>;
void WatchMoneyReads(MoneyReadWatcher watcher);
/// The same for the counts of items held, by item id.
using ItemReadWatcher = std::function<void(u32 itemID)>;
void WatchItemReads(ItemReadWatcher watcher);
/// For the item container, which calls the watcher with each count that it is asked for.
void NoteItemRead(u32 itemID);

}  // namespace ombrix
