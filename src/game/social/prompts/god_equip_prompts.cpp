/*
 * Works out the dots of god equipment: tempering a worn piece into its successor, crafting a first
 * piece for an empty slot, and raising the levels kept per slot. Tempering follows an exchange
 * link to the next piece, then weighs its recipe against what the worn piece refunds. The tab and
 * the single slot build on the same `UpgradeOf`, but the tab applies stricter conditions before it
 * lights.
 */
#include "game/social/prompts/god_equip_prompts.h"

#include "engine/core/string_extension.h"
#include "game/data/game_constant.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;

/// What it takes to turn a worn piece into the next of its chain.
struct Upgrade {
    u32 needLevel = 0;
    ConfigCapital price;

    bool isUnlocked() const { return MainPlayer()->level() >= needLevel; }
    // The level is tested apart from the price because the tab must know which of the two is
    // holding the upgrade back.
    bool isPossible() const { return isUnlocked() && IsHeld(&price); }
};

// The link is filed under the worn piece's id and its `referId` names the successor. The last
// piece of a chain has no link and gives null.
const DCItem* NextOfChain(const ItemData& worn) {
    const DCExchange* link = DataConfigFactory::GetExchange(worn.id(), ExchangeType::RedEquip);
    return link ? DataConfigFactory::GetItem(link->referId) : nullptr;
}

const DCExchangeEx* RecipeOf(u32 itemID) {
    return DataConfigExtraFactory::GetExchangeEx(itemID, ExchangeType::RedEquip);
}

/// Null without a recipe, or when its price, the refund or the level it needs is not stated.
std::optional<Upgrade> UpgradeOf(const ItemData& worn, const DCItem& next, const DCItemEx& nextEx) {
    const DCExchangeEx* recipe = RecipeOf(next.id);
    if (!recipe) return std::nullopt;

    const ConfigCapital* price = recipe->materials.GetCapital();
    const ConfigCapital* refund = worn.itemCfgEx()->decomposeCapitals.GetCapital();
    const ConfigCapital* level = nextEx.needNumerical.GetCapital();
    if (!price || !refund || !level) return std::nullopt;

    // The worn piece is traded in.
    Upgrade upgrade{level->count.value, *price};
    // The refund is capped at the price so that the count cannot drop below zero. A price of 50
    // with a refund of 20 leaves 30, and with a refund of 60 it leaves 0.
    upgrade.price.count = price->count.value - std::min(price->count.value, refund->count.value);
    return upgrade;
}

bool HoldsTemperingStones() {
    return HoldsEitherCapitals(
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::GodEquip));
}

/// Stricter than a slot's own dot: stones count only for a piece whose successor the role could wear.
bool LightsTemperingTab(EquipType slot) {
    const ItemPtr worn = MainPlayer()->GetEquip(slot);
    if (!worn) {
        const u32 piece = InitialGodEquipPiece(slot);
        // An empty slot needs both the recipe's materials and the numericals that the first piece
        // asks for.
        return HoldsMaterials(RecipeOf(piece)) && MeetsNeeds(DataConfigExtraFactory::GetItemEx(piece));
    }
    const DCItem* next = NextOfChain(*worn);
    if (!next) return false;
    // A recipe for a successor that has no derived row leads nowhere, not even to the stones.
    const DCItemEx* nextEx = DataConfigExtraFactory::GetItemEx(next->id);
    if (RecipeOf(next->id) && !nextEx) return false;

    const std::optional<Upgrade> upgrade = nextEx ? UpgradeOf(*worn, *next, *nextEx) : std::nullopt;
    // A level that is too low ends the check before the stones are looked at. If the successor
    // needs level 80, a player at 75 sees no tab dot from this slot, even with stones in the bag.
    if (upgrade && !upgrade->isUnlocked()) return false;
    return (upgrade && upgrade->isPossible()) || HoldsTemperingStones();
}

bool LightsTemperingSlot(EquipType slot) {
    const ItemPtr worn = MainPlayer()->GetEquip(slot);
    if (!worn) return HoldsMaterials(RecipeOf(InitialGodEquipPiece(slot)));

    const DCItem* next = NextOfChain(*worn);
    const DCItemEx* nextEx = next ? DataConfigExtraFactory::GetItemEx(next->id) : nullptr;
    const std::optional<Upgrade> upgrade = nextEx ? UpgradeOf(*worn, *next, *nextEx) : std::nullopt;
    // Stones light the slot even when the piece has no successor or the player's level is too low
    // for it.
    return (upgrade && upgrade->isPossible()) || HoldsTemperingStones();
}

bool GodEquipCuiLianTab() {
    // Any entry among the bag's red equipment is enough to light the tab, whatever the slots say.
    return AnySlot(EquipType::RedWeapon, EquipType::RedEquipMax, LightsTemperingTab) ||
           !Bags().GetRedEquipDic().empty();
}

bool CanRaiseSlot(NumericalType line, EquipType slot) {
    // The level is kept under the slot, but an empty slot does not light, even if it has a payable
    // next row.
    return MainPlayer()->GetEquip(slot) && HoldsMaterials(NextRow(line, slot));
}

bool CanRaiseAnySlot(NumericalType line) {
    return AnySlot(EquipType::RedWeapon, EquipType::RedEquipMax,
                   [line](EquipType slot) { return CanRaiseSlot(line, slot); });
}

const Conditions kConditions{
    {P::GodEquipCuiLianTab, GodEquipCuiLianTab},
    {P::GodEquipZhuLingTab, [] { return CanRaiseAnySlot(N::RedEquipInfuseSoul); }},
    {P::GodEquipBingHunTab, [] { return CanRaiseAnySlot(N::RedEquipSoul); }},
    {P::TaoZhuangTab, [] { return CanRaiseAnySlot(N::RedEquipLevel); }},
};

}  // namespace

u32 InitialGodEquipPiece(EquipType slot) {
    // The setting is indexed by distance from the weapon slot: the weapon reads entry 0 and the
    // slot after it entry 1. A slot before the weapon would give a negative index.
    const i32 part = ToNumber(slot) - ToNumber(EquipType::RedWeapon);
    return StringExtension::ToUInt32(GameConstant::GetStr(ConstantType::InitialRedEquip, part));
}

bool GodEquipItem(EquipType slot, GodEquipTabType tabType) {
    switch (tabType) {
        case GodEquipTabType::CuiLian: return LightsTemperingSlot(slot);
        case GodEquipTabType::ZhuLing: return CanRaiseSlot(N::RedEquipInfuseSoul, slot);
        case GodEquipTabType::TaoZhuang: return CanRaiseSlot(N::RedEquipLevel, slot);
        default: return false;
    }
}

}  // namespace ombrix::prompt
