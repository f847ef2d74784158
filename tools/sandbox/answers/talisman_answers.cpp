// Talismans: opening and raising their slots, and forging them.

#include "engine/core/random.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/growth_messages.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr int kKinds = 6;
constexpr u32 kPerfectForges = 100;  // the subtype of their counter
constexpr u32 kDiamondsPerPerfectPiece = 800;
constexpr u32 kDiamondsPerSlotPiece = 100;
constexpr u16 kFirstMaterial = 1401;
constexpr u16 kLastMaterial = 1404;

/// As tables/item/relics.tsv numbers them.
u16 TalismanID(EquipQuality quality, int kind) {
    // Each quality has a block of ten ids, so a kind must stay below 10: quality 3 with kind 2
    // gives 4000 + 30 + 2 = 4032.
    return static_cast<u16>(4000 + ToNumber(quality) * 10 + kind);
}

void OpenSlots(Game& game) {
    for (u8 slot = ToNumber(EquipType::FaBao1); slot < ToNumber(EquipType::FaBaoMax); ++slot) {
        const DCNumericalEx* terms = DataConfigExtraFactory::GetNumericalEx(TalismanGrid, slot, 0);
        // A slot above 0 is open already and is skipped, so running this again never puts a raised
        // slot back to 1.
        if (!terms || game.role().GetNumerical(TalismanGrid, slot) != 0) continue;
        // One term met is enough. A row with no terms opens nothing, since any_of is false for an
        // empty list.
        const bool meetsAny = std::ranges::any_of(terms->needNumerical.capitals(), [&](const ConfigCapital* term) {
            return game.role().GetNumerical(NumericalTypeOf(*term)) >= term->count.value;
        });
        if (meetsAny) game.SetNumerical(TalismanGrid, slot, 1);
    }
}

void RaiseSlot(Game& game, const C2SUpdateNumericalMsg& request) {
    // The cost is looked up by the level to reach: a slot at 3 needs row 4. Where the table has no
    // such row the request ends unpaid, so the last row sets the cap.
    const u64 level = game.role().GetNumerical(TalismanGrid, request.subtype) + 1;
    const DCDynamicEx* cost = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::TalismanUpgrade, level);
    // The talisman pages test plain diamonds alone before they let auto-buy ask, so only those are taken.
    if (!cost || !PayForStep(game, cost->firstCapitals, kDiamondsPerSlotPiece, StepDiamonds::PlainOnly)) return;
    game.SetNumerical(TalismanGrid, request.subtype, level);
    game.SetNumerical(ClientUseUpdate, TalismanGrid, 0);
}

/// Orange, but red each time the counter is full.
EquipQuality CountPerfectForge(Game& game) {
    // Includes the forge at hand, so call this once for each paid forge. Were the constant 10, the
    // first nine would store 1 to 9 and give orange, and the tenth would store 0 and give red.
    const u64 count = game.role().GetNumerical(Talisman, kPerfectForges) + 1;
    const bool isFull = count >= GameConstant::GetValue(ConstantType::RedTalismanCount);
    game.SetNumerical(Talisman, kPerfectForges, isFull ? 0 : count);
    return isFull ? EquipQuality::Red : EquipQuality::Orange;
}

void Forge(Game& game, const C2STalismanMakeMsg& request) {
    const DCDynamicEx* costs =
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::Talisman);
    const bool isPaid = request.isHigh
                            ? PayForStep(game, costs->secondCapitals, kDiamondsPerPerfectPiece, StepDiamonds::PlainOnly)
                            : Pay(game, costs->firstCapitals, TriggerType::TalismanMake);
    // Must precede the choice of quality, since CountPerfectForge moves the counter: an unpaid
    // request would otherwise bring the next red piece closer.
    if (!isPaid) return;
    const EquipQuality quality =
        request.isHigh ? CountPerfectForge(game)
                       : static_cast<EquipQuality>(OmbrixRandom::Range(0, int{ToNumber(EquipQuality::Orange)}));
    GrantItem(game, TalismanID(quality, 1 + OmbrixRandom::Range(0, kKinds)), 1, TriggerType::TalismanMake);
}

/// Two slots filled, the third open and the last still locked; in the bag, one talisman of each quality.
void SetUpVeteran(Game& game) {
    Role& role = game.role();
    // Sets the slot's level along with the piece, so OpenSlots finds the slot open and leaves its
    // level alone.
    const auto wear = [&](EquipType slot, u16 id, u32 slotLevel) {
        role.player.equips.push_back({slot, {.sn = role.NextItemSN(), .id = id, .level = 1, .count = 1}});
        role.SetNumerical(TalismanGrid, slot, slotLevel);
    };
    wear(EquipType::FaBao1, TalismanID(EquipQuality::Orange, 1), 3);
    wear(EquipType::FaBao2, TalismanID(EquipQuality::Purple, 2), 19);
    // The kind grows with the quality, so the pieces differ in both: quality 0 gives id 4001,
    // quality 1 gives 4012.
    for (u8 quality = 0; quality <= ToNumber(EquipQuality::Red); ++quality) {
        GrantItem(game, TalismanID(EquipQuality{quality}, quality + 1), 1);
    }
    // Stops short of the last material, which gets a single piece below: 1401 to 1403 get 200
    // each.
    for (u16 id = kFirstMaterial; id < kLastMaterial; ++id) GrantItem(game, id, 200);
    GrantItem(game, kLastMaterial, 1);
}

}  // namespace

void AddTalismanAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnSettle(OpenSlots);
    answers.OnSettle([](Game& game) { UpdateWornPower(game, Talisman, EquipType::FaBao1, EquipType::FaBaoMax); });
    // Registered without a subtype, so RaiseSlot takes the slot from the request.
    answers.OnNumerical(TalismanGrid, RaiseSlot);
    answers.On<C2STalismanMakeMsg>(Forge);
}

}  // namespace ombrix::sandbox
