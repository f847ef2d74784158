// The rune set and the activation of cards. Elixirs, the meridian and stars follow the general rule of growth.

#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// RuneMax is one past the last rune slot, so the difference counts the slots.
constexpr u8 kRuneCount = ToNumber(EquipType::RuneMax) - ToNumber(EquipType::Rune1);
constexpr u16 kFirstRune = 3001;
constexpr u16 kRuneIDsPerSlot = 10;
constexpr u8 kVeteranEmptyRuneSlots = 2;
constexpr u16 kGoldenNeedle = 1405;
constexpr u16 kCardInk = 1406;
constexpr u16 kFirstElixir = 1410;
constexpr u16 kVeteranCard = 4104;

/// The set is at the level of the lowest of nine runes.
void UpdateRunes(Game& game) {
    std::vector<u32> levels;
    for (const auto& [slot, item] : game.role().player.equips) {
        if (slot >= EquipType::Rune1 && slot < EquipType::RuneMax) levels.push_back(item.level);
    }
    // A set needs every slot filled: one missing rune gives 0. The size check also keeps min from
    // running on an empty list, which would be undefined.
    const u32 set = levels.size() == kRuneCount ? std::ranges::min(levels) : 0;
    if (set != game.role().GetNumerical(SuitAttr, RuneMaster)) game.SetNumerical(SuitAttr, RuneMaster, set);
    // Runs even when the set is unchanged, since a rune can rise without moving the lowest level.
    UpdateWornPower(game, RuneMaster, EquipType::Rune1, EquipType::RuneMax);
}

// Zero stars means the card is not yet active: the first request costs one item whose id is the
// card's own, and if it can't be taken the card stays at 0. From one star on, Advance takes over.
void RaiseCard(Game& game, const C2SUpdateNumericalMsg& request) {
    if (game.role().GetNumerical(TuJianStar, request.subtype) != 0) {
        Advance(game, TuJianStar, request.subtype);
    } else if (TakeAmount(game, {.type = CapitalType::Item, .id = request.subtype, .count = 1}, TriggerType::None)) {
        game.SetNumerical(TuJianStar, request.subtype, 1);
    }
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    // The first two slots stay empty, so UpdateRunes holds the set at 0 until both are filled.
    for (u8 index = kVeteranEmptyRuneSlots; index < kRuneCount; ++index) {
        // Each slot has its own block of ten ids: index 2 gives 3001 + 2 * 10 = 3021.
        const auto id = static_cast<u16>(kFirstRune + index * kRuneIDsPerSlot);
        role.player.equips.push_back({static_cast<EquipType>(ToNumber(EquipType::Rune1) + index),
                                      {.sn = role.NextItemSN(), .id = id, .level = 1, .count = 1}});
    }
    role.SetNumerical(MeridianElixir, 0, 3);
    role.SetNumerical(MeridianVessel, 0, 14);
    // Already above zero, so a request for this card goes straight to Advance.
    role.SetNumerical(TuJianStar, kVeteranCard, 4);
    GrantItem(game, kFirstElixir + 1, 2);
    GrantItem(game, kFirstElixir + 4, 20);
    GrantItem(game, kGoldenNeedle, 20);
    GrantItem(game, kCardInk, 200);
}

}  // namespace

void AddMeridianAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnSettle(UpdateRunes);
    answers.OnNumerical(TuJianStar, RaiseCard);
}

}  // namespace ombrix::sandbox
