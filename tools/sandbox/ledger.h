#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/net/records/common_records.h"

// What the role holds that a reward adds to, so that a check can weigh what an action paid against what a window
// listed.
namespace ombrix::sandbox {

class Game;

/// One kind of holding: a money by its type, an item by its id, a numerical by its type and subtype.
struct Holding {
    CapitalType type = CapitalType::None;
    u8 subType = 0;
    u16 id = 0;
    u32 level = 0;

    auto operator<=>(const Holding&) const = default;
    /// "3 of item 1001", "500 of money 0", "2 of numerical 12/4".
    std::string Describe(i64 amount) const;
};

/// The kind that a capital adds to. Item packs and modules count as what they name.
Holding HoldingOf(const StCapitalData& capital);

/// Amounts by kind.
using Holdings = std::map<Holding, i64>;

/// What the role holds now: its moneys, items and numericals, and the ids of the mails in its mailbox.
struct Ledger {
    Holdings held;
    std::set<u32> mailIDs;
};

Ledger LedgerOf(Game& game);

/// What came to the role since `before`: what it holds beyond that (a fall, such as a price, counts as less), and
/// what the mails that have arrived since hold.
Holdings GainsSince(const Ledger& before, Game& game);

}  // namespace ombrix::sandbox
