/*
 * Answers questions about the monster table: lists by type or by activating item, an order for the
 * assist panels, and power figures. The lists are caches of row pointers that are rebuilt on the
 * first request after a table reload. ZhuZhanSort reorders the cached type list itself, so whoever
 * reads that list later sees the last order asked for. The power methods read the tables and the
 * main player and change nothing.
 */
#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

/// Aptitude points that are worth the row's attributes once.
constexpr u32 kAptitudeStep = 100;

/// In the order in which the assist lists show them.
enum class Holding : u8 { Owned, Affordable, Lacking };
// The enumerators are compared as sort keys, so their order decides what comes first; the same
// holds for Holding.
enum class Deployment : u8 { FirstSlot, OtherSlot, None };

// Any nonzero numerical under the row's id counts as owned. A row without an extra row has no
// known materials and counts as lacking.
Holding HoldingOf(PlayerUnit& player, NumericalType numType, const DCMonster& row) {
    if (player.GetNumerical(numType, row.id) != 0) return Holding::Owned;
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(row.id);
    return ex && player.itemContainer().CheckItemByList(ex->materials, false) ? Holding::Affordable : Holding::Lacking;
}

Deployment DeploymentOf(const PlayerUnit& player, NumericalType numType, const DCMonster& row) {
    using enum NumericalType;
    // Each setting holds, per numType, the id of the companion placed there.
    const auto isIn = [&](NumericalType slot) { return player.GetNumerical(slot, numType) == row.id; };

    if (isIn(BattleInSetting1)) return Deployment::FirstSlot;
    // Two immortal companions fight side by side, and none waits in reserve.
    if (numType == XianLvLevel) return isIn(BattleInSetting2) ? Deployment::FirstSlot : Deployment::None;
    const bool inReserve = isIn(BattleInSetting2) || isIn(BattleInSetting3) || isIn(BattleInSetting4);
    return inReserve ? Deployment::OtherSlot : Deployment::None;
}

// A smaller tuple sorts earlier, and a later field counts only when all before it are equal.
// Deployment therefore ranks rows within one Holding and never lifts an unowned row above an owned
// one.
auto AssistOrder(PlayerUnit& player, NumericalType numType, const DCMonster& row) {
    const Holding holding = HoldingOf(player, numType, row);
    // The best first of what is within reach, and the cheapest first of what is not.
    const i32 level = holding == Holding::Lacking ? row.level : -row.level;
    return std::tuple(holding, DeploymentOf(player, numType, row), level, row.sign, row.sortId);
}

/// The item that activates a companion.
const DCItem* FirstMaterialOf(const DCMonster& row) {
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(row.id);
    const ConfigCapital* cost = ex ? ex->materials.GetCapital() : nullptr;
    // A cost in another kind of capital has no item to show, so it gives null like a missing cost.
    return cost && cost->type == CapitalType::Item ? DataConfigFactory::GetItem(cost->id) : nullptr;
}

}  // namespace

MonsterManager::MonsterRows& MonsterManager::RowsOfType(MonsterType type) {
    // Each of the two caches has its own generation field, because they are rebuilt at different
    // calls.
    if (DataConfigTablePool::Inst().ReloadedSince(_typesListed)) {
        _monsterCfgDic.clear();
        for (const DCMonster* row : DataConfigFactory::GetAllMonster()) _monsterCfgDic[row->type].push_back(row);
    }
    // A type without rows gets an empty list here, so the reference is good for any type. It lasts
    // until the next reload clears the map.
    return _monsterCfgDic[type];
}

const MonsterManager::MonsterRows& MonsterManager::GetPetAtlasList(u32 type) {
    if (DataConfigTablePool::Inst().ReloadedSince(_atlasListed)) {
        _petAtlasDic.clear();
        for (const DCMonster* row : GetMonsterListByType(MonsterType::Pet)) {
            // A pet without an item as its first material appears in no atlas list. The others
            // follow the order the pet list has at this moment.
            if (const DCItem* item = FirstMaterialOf(*row)) _petAtlasDic[item->groupType].push_back(row);
        }
    }
    return _petAtlasDic[type];
}

const MonsterManager::MonsterRows& MonsterManager::ZhuZhanSort(MonsterType type, NumericalType numType) {
    // Static because the method returns a reference, which has to outlive the call.
    static const MonsterRows kNone;
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return kNone;

    MonsterRows& rows = RowsOfType(type);
    // The key is worked out anew for each comparison, so AssistOrder should stay cheap. Rows with
    // equal keys keep the order of the previous sort.
    std::ranges::stable_sort(rows, {}, [&](const DCMonster* row) { return AssistOrder(*player, numType, *row); });
    return rows;
}

i32 MonsterManager::CalculatePetLevelPower(NumericalType type, u16 monsterID, bool isShowZeroPower) const {
    if (!MainPlayer()) return 0;
    // The fixed level 1 gives unowned pets a power to show; otherwise their level of 0 leads to a
    // result of 0 below.
    const u32 level = isShowZeroPower ? 1 : MainNumerical(type, monsterID);
    const DCMonster* row = DataConfigFactory::GetMonster(monsterID);
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(monsterID);
    if (level == 0 || !row || !ex) return 0;

    i64 power = GameHelper::CalculateFightPower(ex->attributes);
    // The growth row is found by the level in the monster's own row together with the player's
    // level for the pet. Without one, the base attributes alone count.
    if (const DCNumericalEx* growth = DataConfigExtraFactory::GetNumericalEx(type, row->level, level)) {
        power += GameHelper::CalculateFightPower(growth->attributes);
    }
    return static_cast<i32>(power);
}

// The attributes come from the level 1 row whatever the pet's level is; the level enters through
// the points instead.
i32 MonsterManager::CalculatePetAptitudePower(u16 monsterID) const {
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(NumericalType::PetAptitudeLevel, monsterID, 1);
    if (!MainPlayer() || !row) return 0;

    const ConfigCapital* perLevel = row->needValues.GetCapital();
    // Spent levels are turned back into points. Level 3 at 100 points each plus 50 loose points
    // makes 350, which the division below turns into three times the attributes; the remaining 50
    // add nothing yet.
    const u64 total =
        MainNumerical(NumericalType::PetAptitudeExp, monsterID) +
        MainNumerical(NumericalType::PetAptitudeLevel, monsterID) * (perLevel ? perLevel->count.value : 0);
    if (total < kAptitudeStep) return 0;
    return GameHelper::CalculateFightPower(
        GameHelper::MultiplyAttr(row->attributes, static_cast<u32>(total / kAptitudeStep)));
}

// Returns the first entry of that type. A result of 0 can mean no extra row, no such attribute, or
// a real value of 0.
u32 MonsterManager::GetMonsterAtt(u32 monsterID, AttributeType attrType) const {
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(monsterID);
    if (!ex) return 0;
    for (const ConfigAttribute* attribute : ex->attributes.attributes()) {
        if (AttributeTypeOf(*attribute) == attrType) return attribute->value.value;
    }
    return 0;
}

}  // namespace ombrix
