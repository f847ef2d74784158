// The foundry's one-key runs with their set bonuses, and combining runes.

#include "game/data/data_config_extra_factory.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr std::array kCrafts{IntensifyLevel, RefineLevel, ForgeLevel, GemstoneLevel};
constexpr u32 kSlotCount = ToNumber(EquipType::EquipMax);
constexpr u32 kVeteranLevel = 9;  // one short of the second set bonus
constexpr u32 kVeteranSlotsAhead = 3;
constexpr std::pair<u16, u32> kVeteranRunes[]{{3001, 10}, {3011, 4}, {3022, 2}, {3031, 1}};

/// Raises the first of the lowest slots and those after it, as far as they can be paid.
void Craft(Game& game, const C2SUpdateNumericalMsg& request) {
    const NumericalType craft = request.type;
    u32 first = 0;
    for (u32 slot = 1; slot < kSlotCount; ++slot) {
        if (game.role().GetNumerical(craft, slot) < game.role().GetNumerical(craft, first)) first = slot;
    }

    u32 end = first;
    for (; end < kSlotCount && Advance(game, craft, end); ++end) {
        if (craft == IntensifyLevel) CountDeed(game, TaskTargetType::IntensifyCount);
        if (craft == RefineLevel) CountDeed(game, TaskTargetType::RefineCount);
    }
    if (end == first) return;
    Advance(game, SuitAttr, craft);
    game.SetNumerical(ClientUseUpdate, craft, end - 1);
}

/// A count of 0 makes as many as can be paid.
void CombineRunes(Game& game, const C2SExchangeItemMsg& request) {
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(request.id, request.type);
    if (request.type != ExchangeType::Rune || !recipe) return;

    const u32 most = request.count != 0 ? request.count : std::numeric_limits<u16>::max();
    u32 made = 0;
    while (made < most && Pay(game, recipe->materials, TriggerType::ExchangeItem)) ++made;
    if (made == 0) return;
    GrantItem(game, request.id, made, TriggerType::ExchangeItem);
    game.Send(S2CTriggerNotifyMsg{TriggerType::ExchangeItem, true});
}

void SetUpVeteran(Game& game) {
    for (const NumericalType craft : kCrafts) {
        for (u32 slot = 0; slot < kSlotCount; ++slot) {
            game.role().SetNumerical(craft, slot, kVeteranLevel + (slot < kVeteranSlotsAhead ? 1 : 0));
        }
        game.role().SetNumerical(SuitAttr, craft, 1);
    }
    for (const auto& [rune, count] : kVeteranRunes) GrantItem(game, rune, count);
}

}  // namespace

void AddFoundryAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    for (const NumericalType craft : kCrafts) answers.OnNumerical(craft, Craft);
    answers.On<C2SExchangeItemMsg>(CombineRunes);
}

}  // namespace ombrix::sandbox
