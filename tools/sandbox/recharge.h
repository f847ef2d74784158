#pragma once

#include "game/types/task_enums.h"
#include "host/base/types.h"

namespace ombrix::sandbox {

class Game;

/// What a real payment does, for the sandbox that takes none: the role's recharge points (all of them and today's)
/// and VIP experience grow by `points`, the VIP level follows, the recharge targets of tasks and activities count it,
/// and a real-money `product` (a subtype of the `Pay` activities) counts as bought, with its rewards. False, and
/// nothing happens, for a product that is not offered or has been bought as often as it may.
bool CreditRecharge(Game& game, u32 points, PaySubType product = PaySubType::None);

}  // namespace ombrix::sandbox
