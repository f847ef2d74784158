#pragma once

#include <string_view>

#include "host/base/types.h"
#include "host/ui/view.h"

// What the recharge, welfare and event screens show alike: amounts recharged and the claim-or-recharge button.
namespace ombrix {

/// Recharge points as the money they stand for: divided by the recharge ratio, and 0 while the ratio is 0.
u64 RechargeAmount(u64 points);
/// The main player's recharges: all of them, or today's alone, as money. 0 without a main player.
u64 TotalRecharge();
u64 TodaysRecharge();

/// A claim or recharge button: usable, with its caption in the usable colour, or disabled and grey once claimed.
/// The caption is the child "Label".
void ShowClaimButton(ui::View button, bool usable, std::string_view caption);

}  // namespace ombrix
