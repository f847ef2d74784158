/*
 * Decides the red dots of the sky gods, mostly by walking over all companions of that family until
 * one passes. Unlike an ordinary check, SkyGodTalent also writes dots: it sets the talent, destiny
 * and awakening tabs through PromptManager and then reads them back for its answer. As the check
 * of SkyGodTab calls it, evaluating that tab can change those three as well.
 */
#include "game/social/prompts/sky_god_prompts.h"

#include "game/social/prompt_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/growth_prompts.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;

constexpr u16 kTreasureConfig = 117;

struct Element {
    NumericalType level;
    NumericalType exp;
};

// Pairs the level line of each element with the line of its experience; CanAwaken needs the two to
// match.
constexpr Element kElements[] = {
    {N::TianShenElementlevel1, N::TianShenElementExp1},
    {N::TianShenElementlevel2, N::TianShenElementExp2},
    {N::TianShenElementlevel3, N::TianShenElementExp3},
    {N::TianShenElementlevel4, N::TianShenElementExp4},
};

bool IsOwned(u32 godID) {
    return Has(N::TianShenLevel, godID);
}

bool LightsSkyGodTab(u32 godID) {
    if (!IsOwned(godID)) return IsHeld(ActivationItem(godID));
    const DCNumericalEx* next = NextRowByQuality(N::TianShenLevel, godID);
    // SkyGodTalent stands last, so its dots are written only for an owned god that has a next row
    // and passes neither of the checks before it.
    return next && (HoldsMaterials(next) || ChuZhan(N::TianShenLevel, godID) || SkyGodTalent(godID));
}

bool SkyGodTab() {
    return AnyCompanion(MonsterType::TianShen, LightsSkyGodTab) || ArrtDan(N::TianShenLevel) ||
           XingJunHeChengTab(ExchangeType::TianShen);
}

bool SkyGodBaoQiTab() {
    for (u32 treasure = 1; DataConfigFactory::GetUiConfig(kTreasureConfig, treasure); ++treasure) {
        const DCNumericalEx* unlock = LevelRow(N::TianShenBaoQiLevel, treasure, 1);
        if (!unlock) break;
        if (!MeetsNeeds(unlock)) continue;

        // All treasures share the rows of subtype 0 for their next level, while the unlock row
        // above is kept per treasure.
        const DCNumericalEx* next = NextRow(N::TianShenBaoQiLevel, treasure, 0);
        if (!Has(N::TianShenBaoQiLevel, treasure) || !next) break;
        if (HoldsMaterials(next)) return true;
    }
    return false;
}

bool LightsShengShouTab(u32 godID) {
    return IsOwned(godID) ? SkyGodShengShou(godID) : CanActivate(godID);
}

/// Whether an element can be fed or, with all four full, the god awakened.
bool CanAwaken(u32 godID) {
    size_t fullElements = 0;
    for (const Element& element : kElements) {
        const DCDynamicEx* food =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::TianShenElementMaterials, element.level);
        const DCNumericalEx* next = NextRow(element.level, godID, 0);
        // An element that is skipped here is not counted as full, so the awakening below is out of
        // reach for this god.
        if (!food || !next || !Has(element.level, godID)) continue;

        // The first need value is the experience that fills the element. With a need of 100, 100
        // counts as full, while 60 lights the dot at once if food is held. Three full elements and
        // a fourth without food give false.
        if (MainNumerical(element.exp, godID) >= FirstCount(next->needValues)) {
            ++fullElements;
        } else if (HoldsEitherCapitals(food)) {
            return true;
        }
    }
    return fullElements == std::size(kElements) && Has(N::TianShenAwakenLevel, godID) &&
           HoldsMaterials(NextRow(N::TianShenAwakenLevel, godID));
}

const Conditions kConditions{
    {P::SkyGodTab, SkyGodTab},
    {P::GodBreakThroughTab, [] { return AnyCompanion(MonsterType::TianShen, SkyGodBreakThrough); }},
    {P::SkyGodBaoQiTab, SkyGodBaoQiTab},
    {P::SkyGodShengShouTab, [] { return AnyCompanion(MonsterType::TianShen, LightsShengShouTab); }},
};

}  // namespace

bool SkyGodTalent(u32 godID) {
    // Leaves before anything is written, so the dots keep the values of the last owned god.
    if (!IsOwned(godID)) return false;

    PromptManager& prompts = PromptManager::Inst();
    // Both calls return nothing and only set their dots, so they must run before the reads at the
    // end.
    SkyGodTalentTab(P::SkyGodTalentTab, N::TianShenTalentLevel, godID);
    SkyGodTalentTab(P::SkyGodDestinyTab, N::TianShenDestinyLevel, godID);
    // Unlike the other two, this dot speaks for all gods.
    prompts.SetPromptVisible(P::SkyGodAwakenTab, AnyCompanion(MonsterType::TianShen, CanAwaken));
    return prompts.GetPromptVisible(P::SkyGodTalentTab) || prompts.GetPromptVisible(P::SkyGodDestinyTab) ||
           prompts.GetPromptVisible(P::SkyGodAwakenTab);
}

void SkyGodTalentTab(PromptType tab, NumericalType line, u32 godID) {
    // The god needs a monster row as well as a payable next level. An id of 0 asks this of every
    // god until one passes.
    const auto canRise = [line](u32 god) {
        return DataConfigExtraFactory::GetMonsterEx(god) && CanRaiseShared(line, god);
    };
    PromptManager::Inst().SetPromptVisible(tab,
                                           godID == 0 ? AnyCompanion(MonsterType::TianShen, canRise) : canRise(godID));
}

bool SkyGodBreakThrough(u32 godID) {
    return IsWithinReach(NextRow(N::TianShenbreakthroughLevel, godID));
}

bool SkyGodShengShou(u32 godID) {
    const DCNumericalEx* next = NextRow(N::ShengShouLevel, godID, 0);
    if (!next) return false;
    // Until the experience is full, materials to feed are what counts; from then on, the needs of
    // the next level. With a need of 100, 60 asks for materials and 100 for needs.
    const bool isFull = MainNumerical(N::ShengShouExp, godID) >= FirstCount(next->needValues);
    return isFull ? MeetsNeeds(next) : HoldsMaterials(next);
}

}  // namespace ombrix::prompt
