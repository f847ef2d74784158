// Pets and the saintess. Pet levels and the saintess's levels grow by the general rule; aptitude has one row for its
// whole line; the saintess's instruments re-roll their skills here.

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include <bit>

#include "engine/core/random.h"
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

/// The first instrument re-rolled often enough to open the second; the ascension a star short of its second stage.
void StockSaintess(Game& game) {
    Role& role = game.role();
    role.player.faQiDatas.push_back({.monsterID = 0, .skillList = {20111, 20113, 20114}});
    role.player.faQiDatas.push_back({.monsterID = 1, .skillList = {20112, 20115}});
    role.SetNumerical(FaQiCount, 0, 4);
    role.SetNumerical(FaQiCount, 1, 1);
    role.SetNumerical(XuanNvFeiShengLevel, 1, 19);
    for (const auto& [item, count] : {std::pair<u16, u32>{20001, 60}, {20002, 40}, {20003, 30}, {20004, 10}, {20011, 3}}) {
        GrantItem(game, item, count);
    }
}

void StockVeteran(Game& game) {
    GrantItem(game, kAptitudePearl, kVeteranPearls);
    StockSaintess(game);
}

}  // namespace

void AddPetsAnswers(Answers& answers) {
    answers.OnVeteran(StockVeteran);
    answers.OnNumerical(PetAptitudeLevel, TrainAptitude);
    answers.On<C2SFaQiBaptizeMsg>(BaptizeInstrument);
    answers.OnSettle(UpdateInstrumentPower);
}

}  // namespace ombrix::sandbox
