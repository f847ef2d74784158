/*
 * Adds up the fight power or the attributes that weapons and companions give, from the levels the
 * main player has reached. Each method reads a level first and treats 0 as not owned. The levels
 * then select table rows, and a missing row adds nothing. Power is summed in 64 bits and capped to
 * the i32 range at the end, so a large total cannot wrap to a negative one.
 */
#include "game/data/data_config_extra_factory.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "game/view/ui/game_helper.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr u32 kSpiritSlots = 5;
constexpr u32 kSoulGemSlots = 6;
/// The rows of a spirit child's slots share one subtype; the slot is in the thousands of their level.
constexpr u32 kLevelsPerSlot = 1000;

i64 RowPower(NumericalType type, Subtype subtype, u32 level) {
    // Returning 0 for a missing row lets callers add up lines the player has not started without
    // testing each one.
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, subtype, level);
    return row ? GameHelper::CalculateFightPower(row->attributes) : 0;
}

i64 MonsterPower(u32 monsterID) {
    const DCMonsterEx* monster = DataConfigExtraFactory::GetMonsterEx(monsterID);
    return monster ? GameHelper::CalculateFightPower(monster->attributes) : 0;
}

/// A pet has one aptitude row, of which it has a percentage that grows with its progress.
void AddPetAptitude(AttrMap& sum, u32 petID, u32 level) {
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(NumericalType::PetAptitudeLevel, petID, 1);
    if (!row) return;

    const ConfigCapital* expPerLevel = row->needValues.GetCapital();
    // The percentage is a starting value plus a step for each level: a start of 20, level 3 and a
    // step of 5 give 35. It is computed in 64 bits so that the products do not overflow.
    const u64 percent =
        MainNumerical(NumericalType::PetAptitudeExp, petID) + u64{level} * (expPerLevel ? expPerLevel->count.value : 0);
    for (const ConfigAttribute* attribute : row->attributes.attributes()) {
        // The division drops the fraction: at 35 percent a value of 200 adds 70, and a value of 7
        // adds 2.
        sum[AttributeTypeOf(*attribute)] += SaturateCast<u32>(attribute->value.value * percent / 100);
    }
}

void AddCombatAttributes(AttrMap& sum, const DCNumericalEx* row) {
    if (!row) return;
    for (const ConfigAttribute* attribute : row->attributes.attributes()) {
        const AttributeType type = AttributeTypeOf(*attribute);
        // The comparison relies on the order of the enum: types declared after `RealDamageReduce`
        // are left out, so a new type's place there decides whether it counts.
        if (type <= AttributeType::RealDamageReduce) sum[type] += attribute->value.value;
    }
}

}  // namespace

i32 PlayerManager::ShenQiAllPower(u32 subtype) const {
    using enum NumericalType;
    const DCItem* weapon = DataConfigFactory::GetItem(subtype);
    if (!weapon || MainNumerical(ShenQiLevel, subtype) == 0) return 0;

    // `ShenQiLevel` counts twice, from different rows: here the weapon's own row, fixed at level
    // 1, and in the loop below the row of its quality at the level reached.
    i64 power =
        RowPower(ShenQiLevel, subtype, 1) + RowPower(ShenQiJiLing, subtype, MainNumerical(ShenQiJiLing, subtype));
    // Weapons of one quality share the rows of these lines.
    for (const NumericalType line :
         {ShenQiLevel, ShenQiAwaken, ShenQiShenYuan, ShenQiNingHun, ShenQiTianHun, ShenQiDiHun, ShenQiMingHun}) {
        // The row is chosen by quality, but the level is still the one of this weapon.
        power += RowPower(line, weapon->quality, MainNumerical(line, subtype));
    }
    for (const AttributeData& refined : _mainPlayer->GetLianShenBaptizeAttr(weapon->id)) {
        if (refined.baptizeValue != 0) power += GameHelper::CalculateFightPower(refined.type, refined.baptizeValue);
    }
    return SaturateCast<i32>(power);
}

i32 PlayerManager::ShenLingTongAllPower(u32 id) const {
    using enum NumericalType;
    const u32 level = MainNumerical(SoulBoyLevel, id);
    if (level == 0) return 0;

    const auto monsterID = static_cast<u16>(id);
    i64 power = MonsterPower(id) + RowPower(SoulBoyLevel, id, level);
    for (u32 slot = 0; slot < kSpiritSlots; ++slot) {
        const u32 slotLevel = _mainPlayer->GetYulingData(monsterID, slot).level;
        // Slot 2 at level 37 reads row 2037, and slot 0 at level 37 reads row 37. Levels must stay
        // below 1000, or they would run into the rows of the next slot.
        if (slotLevel != 0) power += RowPower(SoulBoyYuLing, id, slot * kLevelsPerSlot + slotLevel);
    }
    for (u32 slot = 0; slot < kSoulGemSlots; ++slot) {
        const YuhunData& gem = _mainPlayer->GetYuhunData(monsterID, slot);
        // A slot's level counts only while a gem sits in it, and the gem's quality selects the
        // row.
        if (gem.level != 0 && gem.equipData) power += RowPower(SoulBoyYuHun, gem.equipData->quality(), gem.level);
    }
    power += RowPower(SoulBoyGeniusLevel, id, MainNumerical(SoulBoyGeniusLevel, id));
    return SaturateCast<i32>(power);
}

i32 PlayerManager::GetXingJunPower(u32 id) const {
    using enum NumericalType;
    const u32 level = MainNumerical(XingJunLevel, id);
    if (level == 0) return 0;

    i64 power = MonsterPower(id) + RowPower(XingJunLevel, id, level) + RowPower(XingJunAptitudeLevel, id, level);
    // These lines have one set of rows for all companions of the kind, stored under subtype 0.
    for (const NumericalType sharedLine : {XingJunXianQiLevel, XingJunJueWuLevel, XingJunYuanMaiLevel}) {
        power += RowPower(sharedLine, 0, level);
    }
    return SaturateCast<i32>(power);
}

AttrMap PlayerManager::GetAllAdvanceAtt(MonsterType monsterType, NumericalType numType) const {
    AttrMap sum;
    for (const DCMonster* monster : MonsterManager::Inst().ZhuZhanSort(monsterType, numType)) {
        const u32 level = MainNumerical(numType, monster->id);
        if (level == 0) continue;

        if (const DCMonsterEx* own = DataConfigExtraFactory::GetMonsterEx(monster->id)) {
            // A companion's own attributes count once, whatever its level; growth comes from the
            // row below.
            sum = GameHelper::AddAttr(std::move(sum), own->attributes);
        }
        // Growth rows are keyed by the `level` field of the monster's row rather than its id, so
        // companions with the same value there share them.
        if (const DCNumericalEx* grown = DataConfigExtraFactory::GetNumericalEx(numType, monster->level, level)) {
            sum = GameHelper::AddAttr(std::move(sum), grown->attributes);
        }
    }
    return sum;
}

AttrMap PlayerManager::GetAllAptitudeAtt(MonsterType monsterType, NumericalType numType) const {
    const bool isPet = monsterType == MonsterType::Pet;
    // Only these two kinds have aptitudes; others give an empty map.
    if (!isPet && monsterType != MonsterType::XingJun) return {};

    // The levels are read from this line, while `numType` serves only to fetch the companions.
    const NumericalType line = isPet ? NumericalType::PetAptitudeLevel : NumericalType::XingJunAptitudeLevel;
    AttrMap sum;
    for (const DCMonster* monster : MonsterManager::Inst().ZhuZhanSort(monsterType, numType)) {
        const u32 level = MainNumerical(line, monster->id);
        if (level == 0) continue;

        if (isPet) {
            AddPetAptitude(sum, monster->id, level);
        } else {
            // Here the table has a row for each level, so the values are added as they stand,
            // without the percentage that pets need.
            AddCombatAttributes(sum, DataConfigExtraFactory::GetNumericalEx(line, monster->id, level));
        }
    }
    return sum;
}

}  // namespace ombrix
