#pragma once

#include <algorithm>

#include "game/data/capital_conditions.h"
#include "game/data/data_config_extra_factory.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompts/prompt_condition.h"

// The words in which the red-dot conditions are written. They speak of the main player and show no notice. Whatever
// takes a row is false for a missing one, while an empty list of costs is held.
namespace ombrix::prompt {

/// Leaves the value as it is while the function is locked.
Condition WhileOpen(OpenFuncType function, Condition condition);

ItemContainer& Bags();
/// Never null, unlike the container's own.
const ItemMap& Bag(ItemContainerType type);
u32 Misc(MiscType counter);
/// One of the counters that are kept for each scene rule.
u32 RuleCounter(NumericalType counter, SceneRuleType type, u32 index);
/// False when there is no such group.
bool IsNowIn(u32 timerGroupID);

bool IsHeld(const OmbrixDataFunc& costs);
/// False for null.
bool IsHeld(const ConfigCapital* cost);

// ---- Levels. ----

const DCNumericalEx* LevelRow(NumericalType line, Subtype subtype, u32 level);
/// The row above the stored level.
const DCNumericalEx* NextRow(NumericalType line, Subtype subtype = 0);
/// The same where several owners share the rows of `rowSubtype`, such as all those of one quality.
const DCNumericalEx* NextRow(NumericalType line, Subtype owner, Subtype rowSubtype);
/// Whether a level is not 0. That of a companion's family says that it is owned.
bool Has(NumericalType line, Subtype subtype);
/// Whether an owner that has begun a line can pay for its next level, among the rows that all owners share.
bool CanRaiseShared(NumericalType line, Subtype owner);

bool HoldsMaterials(const DCNumericalEx* row);
bool HoldsMaterials(const DCExchangeEx* recipe);
bool MeetsNeeds(const DCNumericalEx* row);
bool MeetsNeeds(const DCItemEx* item);
/// Both the materials and the needs.
bool IsWithinReach(const DCNumericalEx* row);
bool HoldsFirstCapitals(const DCDynamicEx* row);
bool HoldsEitherCapitals(const DCDynamicEx* row);

// ---- Companions. ----

bool CanActivate(u32 monsterID);
/// The first entry of the activation cost, or null.
const ConfigCapital* ActivationItem(u32 monsterID);
/// The next level of a companion whose family has its rows by quality.
const DCNumericalEx* NextRowByQuality(NumericalType kind, u32 monsterID);
const std::vector<const DCMonster*>& Companions(MonsterType family);

// ---- Walks. Each ends at the first that passes. ----

bool AnyCompanion(MonsterType family, auto&& passes) {
    return std::ranges::any_of(Companions(family), passes, &DCMonster::id);
}

/// From `first` to before `end`.
bool AnySlot(EquipType first, EquipType end, auto&& passes) {
    for (u32 slot = ToNumber(first); slot < ToNumber(end); ++slot) {
        if (passes(static_cast<EquipType>(slot))) return true;
    }
    return false;
}

/// The items that are worn in those slots, with their slot.
bool AnyWorn(EquipType first, EquipType end, auto&& passes) {
    return AnySlot(first, end, [&](EquipType slot) {
        const ItemPtr item = MainPlayer()->GetEquip(slot);
        return item && passes(slot, *item);
    });
}

bool AnyInBag(ItemContainerType bag, auto&& passes) {
    return std::ranges::any_of(Bag(bag), [&](const auto& entry) { return passes(*entry.second); });
}

/// The ids of the item table's rows of one subtype.
bool AnyItemOf(ItemSubType subType, auto&& passes) {
    return std::ranges::any_of(MainPlayer()->GetAllItemDatas(ItemType::Item, subType), passes);
}

/// The subtypes of a line from `first` on, as long as they have a level 1.
bool AnySubtype(NumericalType line, u32 first, auto&& passes) {
    for (u32 subtype = first; DataConfigFactory::GetNumerical(line, subtype, 1); ++subtype) {
        if (passes(subtype)) return true;
    }
    return false;
}

/// Whether one of these slots has an entry among the better pieces or runes.
bool AnyBetter(const SlotItems& better, EquipType first, EquipType end);

}  // namespace ombrix::prompt
