/*
 * Turns the main player's recharge points into money and draws the claim button. The total and
 * today's sum differ only in the counter they read; both go through `RechargedPoints` and
 * `RechargeAmount`.
 */
#include "game/view/ui/recharge_parts.h"

#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

u64 RechargedPoints(MiscType kind) {
    const Ref<PlayerUnit> player = PlayerManager::Inst().GetMainPlayer();
    return player ? player->GetNumerical(NumericalType::MiscNumerical, kind) : 0;
}

}  // namespace

u64 RechargeAmount(u64 points) {
    const u32 ratio = GameConstant::GetValue(ConstantType::ChargeRatio);
    // Whole units only: with a ratio of 10, 105 points give 10. The test for 0 keeps an unset
    // ratio from dividing by zero.
    return ratio == 0 ? 0 : points / ratio;
}

u64 TotalRecharge() {
    return RechargeAmount(RechargedPoints(MiscType::PayPoint));
}

u64 TodaysRecharge() {
    return RechargeAmount(RechargedPoints(MiscType::DailyPayPoint));
}

void ShowClaimButton(ui::View button, bool usable, std::string_view caption) {
    GameHelper::EnableControl(button.node(), usable);
    GameHelper::SetTextColor(button.Find<ui::Label>("Label"), usable ? TextColor::kUsable : TextColor::kClaimed,
                             caption);
}

}  // namespace ombrix
