/*
 * Supplies the shared vocabulary of the red-dot checks: reading the main player's numericals,
 * finding the table row for the next level, and testing whether its price is held. Lookups hand
 * back null when a row is missing and the tests take null as false, so callers can chain them
 * without checks of their own. Most helpers go through the main player, who must exist when they
 * run.
 */
#include "game/social/prompts/prompt_terms.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/scene/monster_manager.h"

namespace ombrix::prompt {

Condition WhileOpen(OpenFuncType function, Condition condition) {
    // While the function is locked the condition is not run at all, and the dot keeps its last
    // value.
    return [function, condition = std::move(condition)] { return OpenFunction(function) ? condition() : kUnchanged; };
}

ItemContainer& Bags() {
    return MainPlayer()->itemContainer();
}

const ItemMap& Bag(ItemContainerType type) {
    // The empty map is static so that the returned reference stays valid after the call.
    static const ItemMap kEmpty;
    const ItemMap* bag = Bags().GetItemConainerByType(type);
    return bag ? *bag : kEmpty;
}

u32 Misc(MiscType counter) {
    return MainNumerical(NumericalType::MiscNumerical, counter);
}

u32 RuleCounter(NumericalType counter, SceneRuleType type, u32 index) {
    return MainNumerical(counter, JoinKey<u32>(Key8(type), Key8(index)));
}

bool IsNowIn(u32 timerGroupID) {
    const auto group = TimerGroupManager::Inst().GetGroup(timerGroupID);
    return group && group->Contain(OmbrixTime::timestamp());
}

bool IsHeld(const OmbrixDataFunc& costs) {
    return Bags().CheckItemByList(costs, false);
}

bool IsHeld(const ConfigCapital* cost) {
    return cost && Bags().CheckItem(cost, false);
}

const DCNumericalEx* LevelRow(NumericalType line, Subtype subtype, u32 level) {
    // A level beyond the width of the key would wrap round to the first rows.
    return std::in_range<u16>(level) ? DataConfigExtraFactory::GetNumericalEx(line, subtype, level) : nullptr;
}

const DCNumericalEx* NextRow(NumericalType line, Subtype subtype) {
    return NextRow(line, subtype, subtype);
}

const DCNumericalEx* NextRow(NumericalType line, Subtype owner, Subtype rowSubtype) {
    // The level is read under `owner` but the row is found under `rowSubtype`, which lets many
    // owners share one set of rows. An owner at level 3 gets row 4, and one that has not started
    // gets row 1.
    return LevelRow(line, rowSubtype, MainNumerical(line, owner) + 1);
}

bool Has(NumericalType line, Subtype subtype) {
    return MainNumerical(line, subtype) != 0;
}

bool CanRaiseShared(NumericalType line, Subtype owner) {
    // Subtype 0 holds the rows that all owners share. Level 0 is refused, so this raises a line
    // but does not start it.
    return Has(line, owner) && HoldsMaterials(NextRow(line, owner, 0));
}

bool HoldsMaterials(const DCNumericalEx* row) {
    return row && IsHeld(row->materials);
}

bool HoldsMaterials(const DCExchangeEx* recipe) {
    return recipe && IsHeld(recipe->materials);
}

bool MeetsNeeds(const DCNumericalEx* row) {
    return row && IsHeld(row->needNumerical);
}

bool MeetsNeeds(const DCItemEx* item) {
    return item && IsHeld(item->needNumerical);
}

bool IsWithinReach(const DCNumericalEx* row) {
    // Materials and needed numericals must both be met, whereas `HoldsMaterials` alone ignores the
    // latter.
    return HoldsMaterials(row) && MeetsNeeds(row);
}

bool HoldsFirstCapitals(const DCDynamicEx* row) {
    return row && IsHeld(row->firstCapitals);
}

bool HoldsEitherCapitals(const DCDynamicEx* row) {
    // Either column pays the whole price by itself, and holdings are not combined across the two.
    return row && (IsHeld(row->firstCapitals) || IsHeld(row->secondCapitals));
}

bool CanActivate(u32 monsterID) {
    const DCMonsterEx* monster = DataConfigExtraFactory::GetMonsterEx(monsterID);
    return monster && IsHeld(monster->materials);
}

const ConfigCapital* ActivationItem(u32 monsterID) {
    const DCMonsterEx* monster = DataConfigExtraFactory::GetMonsterEx(monsterID);
    return monster ? monster->materials.GetCapital() : nullptr;
}

const DCNumericalEx* NextRowByQuality(NumericalType kind, u32 monsterID) {
    const DCMonster* monster = DataConfigFactory::GetMonster(monsterID);
    // The monster's `level` field serves as the row subtype here, while the player's progress is
    // still read under `monsterID`.
    return monster ? NextRow(kind, monsterID, monster->level) : nullptr;
}

const std::vector<const DCMonster*>& Companions(MonsterType family) {
    return MonsterManager::Inst().GetMonsterListByType(family);
}

bool AnyBetter(const SlotItems& better, EquipType first, EquipType end) {
    return AnySlot(first, end, [&](EquipType slot) { return better.contains(slot); });
}

}  // namespace ombrix::prompt
