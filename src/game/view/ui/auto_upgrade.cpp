/*
 * Holds the switch for paying with diamonds and the loop that repeats an upgrade step. Toggle runs
 * the first step at once, each Continue arms one more after a short delay, and a step that returns
 * false, or a missing player, ends the mode through Stop.
 */
#include "game/view/ui/auto_upgrade.h"

#include "game/data/capital_conditions.h"
#include "game/player/player_unit.h"

namespace ombrix {
namespace {

constexpr u64 kDiamondsPerPiece = 100;
constexpr u32 kStepDelayMs = 100;

}  // namespace

bool auto_buy::IsOn() {
    return MainNumerical(NumericalType::AutoBuy) != 0;
}

void auto_buy::SwitchOff() {
    MainPlayer()->UpdateNumerical(NumericalType::AutoBuy, 0, 0);
}

void auto_buy::Toggle() {
    MainPlayer()->UpdateNumerical(NumericalType::AutoBuy, 0, IsOn() ? 0 : 1);
}

u64 auto_buy::Price(const OmbrixDataFunc& materials) {
    // For example, a first material with a count of 3 costs 100 * 3 = 300 diamonds.
    return kDiamondsPerPiece * FirstCount(materials);
}

bool auto_buy::IsNeeded(const OmbrixDataFunc& materials) {
    return IsOn() && !MainPlayer()->itemContainer().CheckItemByList(materials, /*isPrompt=*/false);
}

bool auto_buy::CanPay(const OmbrixDataFunc& materials) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!IsNeeded(materials)) return player->itemContainer().CheckItemByList(materials, /*isPrompt=*/true);
    // The larger balance has to cover the price alone: 200 of each kind does not pay 300.
    return std::max(player->GetMoney(MoneyType::BindDiamond), player->GetMoney(MoneyType::Diamond)) >= Price(materials);
}

AutoUpgrade::AutoUpgrade(Owner owner, Step step, ShowMode showMode)
    : _owner(owner), _step(std::move(step)), _showMode(std::move(showMode)) {}

void AutoUpgrade::Toggle(const Step& firstStep) {
    if (_isAutoUpgrade) return Stop();
    _isAutoUpgrade = true;
    // Shown before the first step runs, so that a step failing at once can switch the display back
    // off through Stop.
    _showMode(true);
    Run(firstStep);
}

void AutoUpgrade::Continue() {
    if (!_isAutoUpgrade) return;
    CancelTimer(_timer);
    _timer = TimerManager::Inst().AddListener({_owner, [this] { Run(_step); }}, kStepDelayMs, 1);
}

void AutoUpgrade::Stop() {
    CancelTimer(_timer);
    // The exchange reports the change just once, however often Stop is called.
    if (std::exchange(_isAutoUpgrade, false)) _showMode(false);
}

void AutoUpgrade::Run(const Step& step) {
    if (!MainPlayer() || !step()) Stop();
}

}  // namespace ombrix
