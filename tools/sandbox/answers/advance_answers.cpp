// What the general rule of growth leaves out: pills, the skills that come with a stage, and suits of skins.

#include "game/data/data_config_extra_factory.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u32 kTitleLoanSeconds = 3 * 24 * 60 * 60;
constexpr u16 kLentTitle = 1251;
/// Pairs of numerical and skin item.
constexpr std::pair<NumericalType, u16> kVeteranSkins[]{
    {MountSkin, 1201}, {FashionLevel, 1241}, {TitleLevel, kLentTitle}};
/// Elixirs for the mount and the wings, one skin of each kind to activate, and two pieces for the mount.
constexpr u16 kVeteranItems[]{1101, 1102, 1202, 1211, 1221, 1231, 1242, 1252, 1521, 1522};

void SetUpVeteran(Game& game) {
    for (const auto& [type, skin] : kVeteranSkins) game.role().SetNumerical(type, skin, 1);
    game.role().player.numericalsTimeLimit.push_back({TitleLevel, kLentTitle, game.now(), kTitleLoanSeconds});
    for (const u16 item : kVeteranItems) GrantItem(game, item, 1);
    // Elixirs can be drunk only while this runs.
    AddActivity(game, {.type = DynTaskType::ShootUpOne, .rewards = "1101|1"});
}

void FeedPills(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCNumericalEx* pill = DataConfigExtraFactory::GetNumericalEx(AttributeDan, request.subtype, 1);
    if (!pill || !Pay(game, pill->materials, TriggerType::NumericalUp, request.value)) return;
    game.SetNumerical(AttributeDan, request.subtype,
                      game.role().GetNumerical(AttributeDan, request.subtype) + request.value);
    game.SetNumerical(ClientUseUpdate, AttributeDan, 0);
}

void TeachSkills(Game& game) {
    for (const DCSkill* skill : DataConfigFactory::GetAllSkill()) {
        if (skill->skillType != SkillType::AdvanceSkill) continue;
        const DCSkillEx& terms = *DataConfigExtraFactory::GetSkillEx(skill->id);
        const ConfigCapital* kind = terms.numericalType.GetCapital();
        if (!kind || game.role().GetNumerical(NumericalTypeOf(*kind), skill->id) != 0) continue;
        if (CanPay(game.role(), terms.needNumerical)) game.SetNumerical(NumericalTypeOf(*kind), skill->id, 1);
    }
}

void CompleteSuits(Game& game) {
    const auto isActivated = [&](const ConfigCapital* member) {
        return game.role().GetNumerical(static_cast<NumericalType>(member->id), member->level.value) >=
               member->count.value;
    };
    for (u16 suit = 0; const DCNumericalEx* first = DataConfigExtraFactory::GetNumericalEx(SkinSuit, suit, 1); ++suit) {
        const auto members = std::ranges::count_if(first->needNumerical.capitals(), isActivated);
        const u64 stage = game.role().GetNumerical(SkinSuit, suit) + 1;
        const DCNumerical* next = DataConfigFactory::GetNumerical(SkinSuit, suit, stage);
        if (next && members >= next->chapter) game.SetNumerical(SkinSuit, suit, stage);
    }
}

}  // namespace

void AddAdvanceAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnNumerical(AttributeDan, FeedPills);
    answers.OnSettle(TeachSkills);
    answers.OnSettle(CompleteSuits);
}

}  // namespace ombrix::sandbox
