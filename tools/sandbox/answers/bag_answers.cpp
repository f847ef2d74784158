// More slots for the equipment bag, and the bonus for wearing a whole set.

#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u32 kSlotsPerRow = 5;
constexpr u32 kEquipSuit = 1;

/// The n-th row costs n times the first.
void BuyRows(Game& game, const C2SUpdateNumericalMsg& request) {
    const u32 rows = request.value;
    const u32 bought = game.role().GetNumerical(PlayerBuyCount, BackpackGridCount);
    const u32 price = GameConstant::GetValue(ConstantType::BuyBackpackGridCount) * rows * (2 * bought + rows + 1) / 2;
    const StCapitalData diamonds{.type = CapitalType::Money, .subType = ToNumber(MoneyType::Diamond), .count = price};
    if (!TakeAmount(game, diamonds, TriggerType::Buy)) return;
    game.SetNumerical(PlayerBuyCount, BackpackGridCount, bought + rows);
    game.SetNumerical(BackpackGridCount, 0, game.role().GetNumerical(BackpackGridCount) + rows * kSlotsPerRow);
}

bool WearsSet(const Role& role, const DCNumerical& set) {
    const auto counts = [&](const StEquipData& worn) {
        const DCItem* item = DataConfigFactory::GetItem(worn.equipData.id);
        return item && worn.gridType < EquipType::EquipMax && item->level >= set.odds &&
               ToNumber(item->quality) >= set.stage;
    };
    return std::ranges::count_if(role.player.equips, counts) >= set.chapter;
}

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
