// Pets and the saintess. Pet levels and the saintess's levels grow by the general rule; aptitude has one row for its
// whole line; the saintess's instruments re-roll their skills here.

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include <bit>

#include "engine/core/random.h"
#include "game/net/messages/battle_messages.h"
#include "game/net/messages/growth_messages.h"
#include "game/view/ui/game_helper.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr TriggerType kTrigger = TriggerType::NumericalUp;
constexpr u32 kExpPerStep = 10;
constexpr u16 kAptitudePearl = 20000;
constexpr u32 kVeteranPearls = 30;

/// One training: experience first, and a level whenever a level's worth is full, up to the line's top.
void TrainAptitude(Game& game, const C2SUpdateNumericalMsg& request) {
    const u16 pet = request.subtype;
    const DCNumerical* top = DataConfigFactory::GetNumerical(PetAptitudeLevel, pet, 1);
    const DCNumericalEx* line = DataConfigExtraFactory::GetNumericalEx(PetAptitudeLevel, pet, 1);
    const u64 level = game.role().GetNumerical(PetAptitudeLevel, pet);
    if (!top || !line || level >= top->stage || !Pay(game, line->materials, kTrigger)) return;

    const ConfigCapital* need = line->needValues.GetCapital();
    const u64 exp = game.role().GetNumerical(PetAptitudeExp, pet) + kExpPerStep;
    const bool isFull = need && exp >= need->count.value;
    game.SetNumerical(PetAptitudeExp, pet, isFull ? exp - need->count.value : exp, kTrigger);
    if (isFull) game.SetNumerical(PetAptitudeLevel, pet, level + 1, kTrigger);
    game.SetNumerical(ClientUseUpdate, ToNumber(PetAptitudeLevel), 0);
}

// The saintess's instruments.
constexpr u16 kCommonSkills[]{20111, 20112, 20113, 20114, 20115};
constexpr u16 kFineSkills[]{20114, 20115, 20116, 20117};
constexpr u32 kPowerPerSkillQuality = 60;
constexpr u16 kInstrumentMaterials = 3;

StAssistSkillsData& InstrumentOf(Role& role, u8 slot) {
    auto& instruments = role.player.faQiDatas;
    const auto found = std::ranges::find(instruments, u16{slot}, &StAssistSkillsData::monsterID);
    if (found != instruments.end()) return *found;
    return instruments.emplace_back(StAssistSkillsData{.monsterID = slot});
}

/// Each skill that an instrument holds counts for its quality.
void UpdateInstrumentPower(Game& game) {
    u32 power = 0;
    for (const StAssistSkillsData& instrument : game.role().player.faQiDatas) {
        for (const u16 skill : instrument.skillList) {
            if (const DCSkill* row = DataConfigFactory::GetSkill(skill)) power += (ToNumber(row->quality) + 1) * kPowerPerSkillQuality;
        }
    }
    if (game.role().GetNumerical(FightPower, ToNumber(FaQiCount)) != power) {
        game.SetNumerical(FightPower, ToNumber(FaQiCount), power);
    }
}

u16 DrawSkill(bool high) {
    const std::span<const u16> pool = high ? std::span<const u16>(kFineSkills) : std::span<const u16>(kCommonSkills);
    return pool[OmbrixRandom::Range(0, static_cast<int>(pool.size()))];
}

/// A re-roll draws a new skill for every row not locked, to be kept or left; a save keeps the last draw.
void BaptizeInstrument(Game& game, const C2SFaQiBaptizeMsg& request) {
    StAssistSkillsData& instrument = InstrumentOf(game.role(), request.index);
    if (request.save) {
        if (instrument.baptizeSkill.empty()) return;
        instrument.skillList = std::exchange(instrument.baptizeSkill, {});
    } else {
        const DCDynamicEx* materials =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, kInstrumentMaterials);
        const DCDynamicEx* locks = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::LockSkillMaterials,
                                                                        std::popcount(request.lockMask));
        const OmbrixDataFunc* material = materials ? &(request.higher ? materials->secondCapitals : materials->firstCapitals) : nullptr;
        if (!material || !CanPay(game.role(), *material) || (locks && !CanPay(game.role(), locks->firstCapitals))) return;
        Pay(game, *material, kTrigger);
        if (locks) Pay(game, locks->firstCapitals, kTrigger);

        instrument.baptizeSkill.clear();
        for (size_t row = 0; row < instrument.skillList.size(); ++row) {
            const bool locked = (request.lockMask >> row) & 1u;
            instrument.baptizeSkill.push_back(locked ? instrument.skillList[row] : DrawSkill(request.higher));
        }
        game.SetNumerical(FaQiCount, request.index, game.role().GetNumerical(FaQiCount, request.index) + 1, kTrigger);
    }
    game.Send(S2CFaQiBaptizeMsg{.index = request.index, .skillList = instrument.skillList,
                                .baptizeSkill = instrument.baptizeSkill, .lockMask = request.lockMask,
                                .save = request.save});
}

// The saintess's ascension slots.
constexpr EquipType kFirstAscensionSlot = EquipType::XuanNv1;
constexpr EquipType kLastAscensionSlot = EquipType::XuanNv6;

u16 AscensionPiece(u32 grade, EquipType slot) {
    return static_cast<u16>(20100 + grade * 10 + (ToNumber(slot) - ToNumber(kFirstAscensionSlot)));
}

/// Tempers the slots from the weakest on, each that stands at the lowest level, while the stones last; the notice
/// names the last slot raised.
void TemperSlots(Game& game, const C2SUpdateNumericalMsg&) {
    const auto levelOf = [&game](EquipType slot) { return game.role().GetNumerical(XuanNvIntensify, ToNumber(slot)); };
    EquipType weakest = kFirstAscensionSlot;
    for (auto slot = kFirstAscensionSlot; slot <= kLastAscensionSlot; slot = EquipType{static_cast<u8>(ToNumber(slot) + 1)}) {
        if (levelOf(slot) < levelOf(weakest)) weakest = slot;
    }
    const u64 lowest = levelOf(weakest);
    u32 last = 0;
    for (auto slot = weakest; slot <= kLastAscensionSlot && levelOf(slot) == lowest;
         slot = EquipType{static_cast<u8>(ToNumber(slot) + 1)}) {
        const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(XuanNvIntensify, ToNumber(slot), lowest + 1);
        if (!next || !Pay(game, next->materials, kTrigger)) break;
        game.SetNumerical(XuanNvIntensify, ToNumber(slot), lowest + 1, kTrigger);
        last = ToNumber(slot);
    }
    if (last != 0) game.SetNumerical(ClientUseUpdate, ToNumber(XuanNvIntensify), last);
}

/// Pieces of one grade make one of the next grade, in a slot drawn at random, for a fee in money.
void CompoundPieces(Game& game, const C2SXuanNvEquipCompoundMsg& request) {
    Role& role = game.role();
    if (request.snList.size() < GameConstant::GetValue(ConstantType::XuanNvCompoundCount)) return;
    u32 grade = 0;
    for (const u32 sn : request.snList) {
        const StItemData* piece = role.FindItem(sn);
        const DCItem* row = piece ? DataConfigFactory::GetItem(piece->id) : nullptr;
        if (!row || row->type != ItemType::Equip || (grade != 0 && row->level != grade)) return;
        grade = row->level;
    }
    const DCDynamic* fee = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::XuanNvFeiShengEquip), grade + 1);
    if (!fee || role.GetMoney(MoneyType::Money) < fee->dataValue) return;
    game.SetMoney(MoneyType::Money, role.GetMoney(MoneyType::Money) - fee->dataValue, kTrigger);
    for (const u32 sn : request.snList) game.SetItemCount(sn, 0, kTrigger);
    const auto slot = EquipType{static_cast<u8>(ToNumber(kFirstAscensionSlot) + OmbrixRandom::Range(0, 6))};
    GrantItem(game, AscensionPiece(grade + 1, slot), 1, kTrigger);
}

/// The first instrument re-rolled often enough to open the second; the ascension a star short of its second stage.
void StockSaintess(Game& game) {
    Role& role = game.role();
    role.player.faQiDatas.push_back({.monsterID = 0, .skillList = {20111, 20113, 20114}});
    role.player.faQiDatas.push_back({.monsterID = 1, .skillList = {20112, 20115}});
    role.SetNumerical(FaQiCount, 0, 4);
    role.SetNumerical(FaQiCount, 1, 1);
    role.SetNumerical(XuanNvFeiShengLevel, 1, 19);

    // Four ascension slots filled and tempered unevenly; pieces of two grades to merge; stones to temper with.
    constexpr std::array<u32, 6> kTempered{2, 2, 1, 1, 2, 2};
    for (int index = 0; index < 6; ++index) {
        const auto slot = EquipType{static_cast<u8>(ToNumber(kFirstAscensionSlot) + index)};
        role.SetNumerical(XuanNvIntensify, ToNumber(slot), kTempered[index]);
        if (index < 4) role.player.equips.push_back({slot, {.sn = role.NextItemSN(), .id = AscensionPiece(3, slot), .level = 3, .count = 1}});
    }
    for (const auto slot : {EquipType::XuanNv1, EquipType::XuanNv2, EquipType::XuanNv5}) GrantItem(game, AscensionPiece(3, slot), 1);
    for (const auto slot : {EquipType::XuanNv1, EquipType::XuanNv3, EquipType::XuanNv4, EquipType::XuanNv6}) {
        GrantItem(game, AscensionPiece(4, slot), 1);
    }
    for (const auto& [item, count] : {std::pair<u16, u32>{20001, 60}, {20002, 40}, {20003, 30}, {20004, 10}, {20005, 12}, {20011, 3}}) {
        GrantItem(game, item, count);
    }
}

void StockVeteran(Game& game) {
    GrantItem(game, kAptitudePearl, kVeteranPearls);
    StockSaintess(game);
}

// The wild pet of the field. The veteran has one in sight; its capture battle is the general one of its rule, in which
// the pet stands its ground to the last round and then runs away, still in sight. The catch that the client throws
// during the battle brings the item that calls the pet, ends the sighting, and ends the battle as won.
constexpr u16 kWildPet = 302;
constexpr u16 kMeadow = 1;

void SpotWildPet(Game& game) {
    game.role().SetNumerical(MiscNumerical, ToNumber(MiscType::CaptureThePetID), kWildPet);
}

void Catch(Game& game, const C2SUpdateNumericalMsg&) {
    const auto pet = static_cast<u32>(game.role().GetNumerical(MiscNumerical, ToNumber(MiscType::CaptureThePetID)));
    const DCMonsterEx* row = DataConfigExtraFactory::GetMonsterEx(pet);
    if (!row) return;
    game.SetNumerical(MiscNumerical, ToNumber(MiscType::CaptureThePetID), 0);
    Grant(game, row->materials, TriggerType::CaptureThePet);
    game.Send(S2CBattleResultMsg{.ruleType = SceneRuleType::CaptureThePet,
                                 .ruleIndex = kMeadow,
                                 .resultType = BattleResultType::Win});
}

}  // namespace

void AddPetsAnswers(Answers& answers) {
    answers.OnVeteran(StockVeteran);
    answers.OnVeteran(SpotWildPet);
    answers.OnNumerical(MiscNumerical, MiscType::CaptureThePetID, Catch);
    answers.OnNumerical(PetAptitudeLevel, TrainAptitude);
    answers.On<C2SFaQiBaptizeMsg>(BaptizeInstrument);
    answers.OnNumerical(XuanNvIntensify, TemperSlots);
    answers.On<C2SXuanNvEquipCompoundMsg>(CompoundPieces);
    answers.OnSettle(UpdateInstrumentPower);
}

}  // namespace ombrix::sandbox
