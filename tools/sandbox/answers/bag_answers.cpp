// More slots for the equipment bag, and the bonus for wearing a whole set.

#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/view/panels/bag/bag_slots.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u32 kEquipSuit = 1;

/// At the purchase window's price, and no further than its limit.
void BuyRows(Game& game, const C2SUpdateNumericalMsg& request) {
    const u32 rows = request.value;
    const u32 slots = game.role().GetNumerical(BackpackGridCount);
    // Summed in 64 bits, so that a huge row count cannot wrap round and slip under the limit.
    if (u64{slots} + u64{rows} * bag_slots::kPerRow > bag_slots::Limit()) return;
    const u32 bought = game.role().GetNumerical(PlayerBuyCount, BackpackGridCount);
    const auto price = static_cast<u32>(bag_slots::Price(bought, rows));
    const StCapitalData diamonds{.type = CapitalType::Money, .subType = ToNumber(MoneyType::Diamond), .count = price};
    // Nothing has changed yet, so a failed payment leaves both counts as they were.
    if (!TakeAmount(game, diamonds, TriggerType::Buy)) return;
    game.SetNumerical(PlayerBuyCount, BackpackGridCount, bought + rows);
    game.SetNumerical(BackpackGridCount, 0, slots + rows * bag_slots::kPerRow);
}

// In the set's row, `odds` is the least item level, `stage` the least quality and `chapter` the
// number of worn pieces that must meet both. An item without a row does not count.
bool WearsSet(const Role& role, const DCNumerical& set) {
    const auto counts = [&](const StEquipData& worn) {
        const DCItem* item = DataConfigFactory::GetItem(worn.equipData.id);
        return item && worn.gridType < EquipType::EquipMax && item->level >= set.odds &&
               ToNumber(item->quality) >= set.stage;
    };
    return std::ranges::count_if(role.player.equips, counts) >= set.chapter;
}

// Climbs from level 0 on each settle, so the level falls again when a needed piece comes off. The
// first unmet level ends the climb, even if a later one would hold.
void UpdateEquipSuit(Game& game) {
    u32 level = 0;
    while (const DCNumerical* next = DataConfigFactory::GetNumerical(SuitAttr, kEquipSuit, level + 1)) {
        if (!WearsSet(game.role(), *next)) break;
        ++level;
    }
    if (level != game.role().GetNumerical(SuitAttr, kEquipSuit)) game.SetNumerical(SuitAttr, kEquipSuit, level);
}

}  // namespace

void AddBagAnswers(Answers& answers) {
    answers.OnNumerical(PlayerBuyCount, BackpackGridCount, BuyRows);
    answers.OnSettle(UpdateEquipSuit);
}

}  // namespace ombrix::sandbox
