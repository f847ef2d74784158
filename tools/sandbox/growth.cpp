#include "sandbox/growth.h"

#include "game/data/capital_conditions.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/sync_messages.h"
#include "game/view/ui/game_helper.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kExpPerStep = 10;
constexpr u32 kPowerPerSkillLevel = 20;
constexpr u64 kAptitudePoints = 100;
constexpr TriggerType kTrigger = TriggerType::NumericalUp;

/// The weapon whose line `type` is, under its item id; null for any other value.
const DCItem* DivineWeaponOf(NumericalType type, Subtype subtype) {
    if (type < NumericalType::ShenQiLevel || type > NumericalType::ShenQiMingHun) return nullptr;
    const DCItem* item = DataConfigFactory::GetItem(u32{subtype});
    return item && ToNumber(item->subType) == ToNumber(ItemSubType::ShenQi) ? item : nullptr;
}

/// Null unless the value is the level of a companion.
const DCMonster* CompanionOf(NumericalType type, Subtype subtype) {
    using enum NumericalType;
    const bool isLevel = type == PetLevel || type == XianLvLevel || type == SoulBoyLevel || type == TianShenLevel ||
                         type == XingJunLevel;
    return isLevel ? DataConfigFactory::GetMonster(u32{subtype}) : nullptr;
}

/// True when that fills the bar, which then keeps the surplus.
bool GainExp(Game& game, const ConfigCapital& need, Subtype subtype) {
    const u64 exp = game.role().GetNumerical(NumericalTypeOf(need), subtype) + kExpPerStep;
    const bool isFull = exp >= need.count.value;
    game.SetNumerical(NumericalTypeOf(need), subtype, isFull ? exp - need.count.value : exp, kTrigger);
    return isFull;
}

void AddItemAttributes(Attributes& sum, const StItemData& item) {
    for (const StAttributeData& attribute : item.attrs) sum[attribute.type] += attribute.value + attribute.baptizeValue;
    const DCItemEx* row = DataConfigExtraFactory::GetItemEx(item.id);
    if (row && item.attrs.empty()) AddAttributes(sum, row->attributes);
}

/// Pills have one row, which counts once for each that the line was fed.
void AddPills(Attributes& sum, Subtype line, u32 count) {
    const DCNumericalEx* pill = GrowthRow(NumericalType::AttributeDan, line, 1);
    if (pill) sum = GameHelper::AddAttr(std::move(sum), GameHelper::MultiplyAttr(pill->attributes, count));
}

/// A talisman also gives its kind's gain for each level of its slot after the first.
void AddWornAttributes(Attributes& sum, const Role& role, const StEquipData& worn) {
    AddItemAttributes(sum, worn.equipData);
    const DCItem* item = DataConfigFactory::GetItem(worn.equipData.id);
    if (!item || item->type != ItemType::Talisman) return;
    const auto* gain = DataConfigExtraFactory::GetNumericalEx(NumericalType::Talisman, item->subType, item->quality);
    const u64 slotLevel = role.GetNumerical(NumericalType::TalismanGrid, worn.gridType);
    for (u64 level = 1; gain && level < slotLevel; ++level) AddAttributes(sum, gain->attributes);
}

/// A soul gem in a spirit child's slot gives the row of its quality for the slot and the slot's level.
void AddSoulGems(Attributes& sum, const Role& role) {
    constexpr u32 kSlotFactor = 1000;  // a slot's rows go by slot x 1000 + level
    for (const StYuHunData& slot : role.player.yuHunDatas) {
        const DCItem* gem = slot.equipData.id != 0 ? DataConfigFactory::GetItem(slot.equipData.id) : nullptr;
        const DCNumericalEx* row =
            gem ? DataConfigExtraFactory::GetNumericalEx(NumericalType::SoulBoyYuHun, ToNumber(gem->quality),
                                                         static_cast<u16>(slot.index * kSlotFactor + slot.level))
                : nullptr;
        if (row) AddAttributes(sum, row->attributes);
    }
}

/// A pet's aptitude has one row, whose attributes count once for each hundred points of experience.
void AddAptitude(Attributes& sum, const Role& role, Subtype pet, u64 level) {
    const DCNumericalEx* line = DataConfigExtraFactory::GetNumericalEx(NumericalType::PetAptitudeLevel, pet, 1);
    if (!line) return;
    const u64 points = role.GetNumerical(NumericalType::PetAptitudeExp, pet) + level * FirstCount(line->needValues);
    const u64 grants = std::min<u64>(points / kAptitudePoints, UINT32_MAX);
    if (grants != 0)
        sum = GameHelper::AddAttr(std::move(sum), GameHelper::MultiplyAttr(line->attributes, static_cast<u32>(grants)));
}

OrderedMap<NumericalType, Attributes> AttributesByType(const Role& role) {
    OrderedMap<NumericalType, Attributes> sums;
    for (const auto& [type, subtype, level] : role.player.numericals) {
        if (level == 0) continue;
        if (type == NumericalType::AttributeDan) {
            AddPills(sums[static_cast<NumericalType>(subtype)], subtype, level);
            continue;
        }
        if (type == NumericalType::PetAptitudeLevel) {
            AddAptitude(sums[type], role, subtype, level);
            continue;
        }
        // A guild skill has one row, whose attributes each level gives again.
        if (type == NumericalType::TroopsSkill) {
            if (const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, subtype, 0)) {
                for (u64 step = 0; step < level; ++step) AddAttributes(sums[type], row->attributes);
            }
            continue;
        }
        if (const DCNumericalEx* row = GrowthRow(type, subtype, level)) AddAttributes(sums[type], row->attributes);
        // Past its first level a divine weapon keeps that level's row of its own, as its window counts it.
        if (type == NumericalType::ShenQiLevel && level > 1 && DivineWeaponOf(type, subtype)) {
            if (const DCNumericalEx* first = DataConfigExtraFactory::GetNumericalEx(type, subtype, 1))
                AddAttributes(sums[type], first->attributes);
        }
        if (CompanionOf(type, subtype)) {
            AddAttributes(sums[type], DataConfigExtraFactory::GetMonsterEx(subtype)->attributes);
        }
    }
    // A spirit child's slots are kept apart from the store, and count by the row of each slot's level, as their window
    // adds them up.
    for (const StYuLingData& slot : role.player.yuLingDatas) {
        if (slot.level == 0) continue;
        const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(NumericalType::SoulBoyYuLing, slot.monsterID,
                                                                         SlotKey(slot.index, slot.level));
        if (row) AddAttributes(sums[NumericalType::SoulBoyYuLing], row->attributes);
    }
    return sums;
}

/// What refining has kept on an awakened divine weapon.
void AddRefinedValues(Attributes& sum, const Role& role, u16 weaponID) {
    if (role.GetNumerical(NumericalType::ShenQiLevel, weaponID) == 0) return;
    for (const StRefinementAttr& refined : role.player.refinementAttrs) {
        if (refined.targetID != weaponID) continue;
        for (const StAttributeData& attr : refined.attrs) sum[attr.type] += attr.baptizeValue;
    }
}

/// What one divine weapon is worth, line by line as its window counts it: the first level's row of its own, the row of
/// its quality for each line at its level (the weapon spirit's by its own id), and what refining has kept.
u32 DivineWeaponPower(const Role& role, const DCItem& weapon) {
    using enum NumericalType;
    const u64 level = role.GetNumerical(ShenQiLevel, weapon.id);
    if (level == 0) return 0;
    Attributes sum;
    const auto add = [&](NumericalType line, u32 subtype, u64 at) {
        const DCNumericalEx* row =
            std::in_range<u16>(at) ? DataConfigExtraFactory::GetNumericalEx(line, subtype, at) : nullptr;
        if (row) AddAttributes(sum, row->attributes);
    };
    add(ShenQiLevel, weapon.id, 1);
    add(ShenQiJiLing, weapon.id, role.GetNumerical(ShenQiJiLing, weapon.id));
    for (const NumericalType line :
         {ShenQiLevel, ShenQiAwaken, ShenQiShenYuan, ShenQiNingHun, ShenQiTianHun, ShenQiDiHun, ShenQiMingHun}) {
        add(line, ToNumber(weapon.quality), role.GetNumerical(line, weapon.id));
    }
    AddRefinedValues(sum, role, weapon.id);
    return GameHelper::CalculateFightPower(sum);
}

/// False when it stays as it was.
bool SetPower(Game& game, Subtype subtype, u32 power) {
    if (game.role().GetNumerical(NumericalType::FightPower, subtype) == power) return false;
    game.SetNumerical(NumericalType::FightPower, subtype, power);
    return true;
}

}  // namespace

const DCDynamicEx* DynamicRow(DynamicDataType type, u32 value) {
    for (const DCDynamic* row : DataConfigFactory::GetAllDynamic()) {
        if (row->type != type) continue;
        if ((row->useMax && value >= row->maxValue) || (row->minValue <= value && value <= row->maxValue)) {
            return DataConfigExtraFactory::GetDynamicEx(row->type, row->subtype);
        }
    }
    return nullptr;
}

std::vector<StCapitalData> BandReward(DynamicDataType type, u32 value) {
    const DCDynamicEx* band = DynamicRow(type, value);
    return band ? AmountsOf(band->firstCapitals) : std::vector<StCapitalData>{};
}

const DCNumericalEx* GrowthRow(NumericalType type, Subtype subtype, u64 level) {
    if (!std::in_range<u16>(level)) return nullptr;
    const auto under = [&](u32 rowSubtype) { return DataConfigExtraFactory::GetNumericalEx(type, rowSubtype, level); };
    if (const DCItem* card = type == NumericalType::TuJianStar ? DataConfigFactory::GetItem(u32{subtype}) : nullptr) {
        return under(ToNumber(card->quality) * 100u + ToNumber(card->subType));
    }
    if (const DCNumericalEx* own = under(subtype)) return own;
    // Past a divine weapon's first level, its lines go by its quality.
    if (const DCItem* weapon = DivineWeaponOf(type, subtype)) {
        if (const DCNumericalEx* byQuality = under(ToNumber(weapon->quality))) return byQuality;
    }
    // A value with rows of its own has simply reached their end.
    if (DataConfigFactory::GetNumerical(type, u32{subtype}, 1)) return nullptr;

    const DCMonster* companion = CompanionOf(type, subtype);
    return under(companion && DataConfigFactory::GetNumerical(type, companion->level, 1) ? companion->level : 0);
}

bool PayForStep(Game& game, const OmbrixDataFunc& materials, u32 diamondsEach, StepDiamonds diamonds) {
    if (Pay(game, materials, kTrigger)) return true;
    if (game.role().GetNumerical(NumericalType::AutoBuy) == 0) return false;

    const u32 price = materials.GetCapital()->count.value * diamondsEach;
    const auto payWith = [&](MoneyType money) {
        return TakeAmount(game, {.type = CapitalType::Money, .subType = ToNumber(money), .count = price}, kTrigger);
    };
    return (diamonds == StepDiamonds::BoundFirst && payWith(MoneyType::BindDiamond)) || payWith(MoneyType::Diamond);
}

bool Advance(Game& game, NumericalType type, Subtype subtype) {
    const u64 level = game.role().GetNumerical(type, subtype);
    if (level == 0 && CompanionOf(type, subtype)) {
        if (!Pay(game, DataConfigExtraFactory::GetMonsterEx(u32{subtype})->materials, kTrigger)) return false;
        game.SetNumerical(type, subtype, 1, kTrigger);
        return true;
    }

    const DCNumericalEx* next = GrowthRow(type, subtype, level + 1);
    if (!next || !CanPay(game.role(), next->needNumerical) || !PayForStep(game, next->materials)) return false;

    const ConfigCapital* need = next->needValues.GetCapital();
    if (need && need->type == CapitalType::Numerical && !GainExp(game, *need, subtype)) return true;
    game.SetNumerical(type, subtype, level + 1, kTrigger);
    Grant(game, next->incomes, kTrigger);
    return true;
}

void AddAttributes(Attributes& sum, const OmbrixDataFunc& list) {
    for (const ConfigAttribute* attribute : list.attributes())
        sum[AttributeTypeOf(*attribute)] += attribute->value.value;
}

Attributes AttributesOf(const Role& role) {
    Attributes sum;
    if (const DCLevelUpEx* level = DataConfigExtraFactory::GetLevelUpEx(role.player.level))
        AddAttributes(sum, level->attributes);
    for (const StEquipData& worn : role.player.equips) AddWornAttributes(sum, role, worn);
    AddSoulGems(sum, role);
    AddFateStones(sum, role);
    for (const StRefinementAttr& refined : role.player.refinementAttrs) AddRefinedValues(sum, role, refined.targetID);
    for (const auto& [type, attributes] : AttributesByType(role)) {
        for (const auto& [attribute, value] : attributes) sum[attribute] += value;
    }
    return sum;
}

void AddFateStones(Attributes& sum, const Role& role) {
    using enum NumericalType;
    for (const StEquipData& worn : role.player.equips) {
        if (worn.gridType < EquipType::MingGe1 || worn.gridType >= EquipType::YellowMingGeMax) continue;
        if (worn.equipData.sn == 0) continue;
        const u16 id = worn.equipData.id;
        if (const auto* level = DataConfigExtraFactory::GetNumericalEx(MingGeUpgradeLevel, id, worn.equipData.level))
            AddAttributes(sum, level->attributes);
        const u64 strength = role.GetNumerical(MingGeIntensifyLevel, worn.gridType);
        if (const auto* slot = GrowthRow(MingGeIntensifyLevel, id, strength)) AddAttributes(sum, slot->attributes);
    }
}

void SendAttributes(Game& game) {
    S2CSyncAttributeMsg message{.battleUnitID = game.role().player.battleUnitID};
    for (const auto& [type, value] : AttributesOf(game.role())) message.attrs.push_back({type, value});
    game.Send(std::move(message));
}

void UpdateWornPower(Game& game, NumericalType feature, EquipType first, EquipType end) {
    Attributes sum;
    for (const StEquipData& worn : game.role().player.equips) {
        if (worn.gridType >= first && worn.gridType < end) AddWornAttributes(sum, game.role(), worn);
    }
    SetPower(game, feature, GameHelper::CalculateFightPower(sum));
}

void UpdateFightPower(Game& game) {
    for (const auto& [type, attributes] : AttributesByType(game.role())) {
        if (type != NumericalType::ShenQiLevel) SetPower(game, type, GameHelper::CalculateFightPower(attributes));
    }
    // The divine weapons' total is that of every line of every weapon, which their window shows one by one.
    u32 weapons = 0;
    for (const DCItem* item : DataConfigFactory::GetAllItem()) {
        if (item->type == ItemType::Item && ToNumber(item->subType) == ToNumber(ItemSubType::ShenQi))
            weapons += DivineWeaponPower(game.role(), *item);
    }
    SetPower(game, NumericalType::ShenQiLevel, weapons);
    u32 power = GameHelper::CalculateFightPower(AttributesOf(game.role()));
    for (const StSkillData& skill : game.role().player.skills) power += skill.level * kPowerPerSkillLevel;
    if (SetPower(game, 0, power)) SendAttributes(game);
}

}  // namespace ombrix::sandbox
