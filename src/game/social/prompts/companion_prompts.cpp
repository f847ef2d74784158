/*
 * Decides whether the player can act on a companion, a bond or a re-roll right now, by testing the
 * main player's numericals and held items against table rows. The conditions filed in
 * `kConditions` answer for whole tabs, mostly by trying each companion or bond in turn, while
 * `PetItem` and `XianLvItem` answer for one card. Both levels share the same small helpers. No
 * result is cached here, so each call reads the player's state afresh.
 */
#include "game/social/prompts/companion_prompts.h"

#include "game/player/player_manager.h"
#include "game/social/prompt_manager.h"
#include "game/social/prompts/prompt_terms.h"
#include "game/social/prompts/sky_god_prompts.h"
#include "game/social/prompts/star_lord_prompts.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;

constexpr std::array kBattleSlots{N::BattleInSetting1, N::BattleInSetting2, N::BattleInSetting3, N::BattleInSetting4};
constexpr size_t kXianLvBattleSlots = 2;

// A bond at level 0 is not active yet. Its first row is judged by the numericals it needs, not by
// materials.
bool CanActivateBond(u32 bond) {
    return !Has(N::Luckychance, bond) && MeetsNeeds(LevelRow(N::Luckychance, bond, 1));
}

bool BondTab(YuanfenTabType tab) {
    return std::ranges::any_of(PlayerManager::Inst().GetYuanfenList(tab), CanActivateBond, &DCNumerical::subtype);
}

bool PetUpTab() {
    return AnyCompanion(MonsterType::Pet, [](u32 pet) { return PetItem(pet, N::PetLevel); }) || YuanFen();
}

// An owned companion at its last level has no next row, which keeps the tab dark even while a
// battle slot is free.
bool LightsXianLvTab(u32 monsterID) {
    if (!Has(N::XianLvLevel, monsterID)) return CanActivate(monsterID);
    const DCNumericalEx* next = NextRowByQuality(N::XianLvLevel, monsterID);
    return next && (HoldsMaterials(next) || ChuZhan(N::XianLvLevel, monsterID));
}

// Star lords draw on one shared material check, so `monsterID` plays no part for them.
bool CanRaiseLevel(NumericalType kind, u32 monsterID) {
    return kind == N::XingJunLevel ? HasXingJunMaterial() : HoldsMaterials(NextRowByQuality(kind, monsterID));
}

/// What a companion's family offers besides levels and battle slots.
bool CanGrowOtherwise(NumericalType kind, u32 monsterID) {
    // The sky god talent term ignores `monsterID`: while that dot is visible, it lights the card
    // of whichever sky god reaches it.
    switch (kind) {
        case N::PetLevel: return PetZiZhi(monsterID);
        case N::XingJunLevel:
            return XingJunZiZhi(P::XingJunZiZhi, monsterID) || XingJunShengXingItem(N::XingJunStarLevel, monsterID) ||
                   XingJunShengXingItem(N::XingJunXianQiLevel, monsterID);
        case N::TianShenLevel:
            return SkyGodBreakThrough(monsterID) || SkyGodShengShou(monsterID) ||
                   PromptManager::Inst().GetPromptVisible(P::SkyGodTalent);
        default: return false;
    }
}

const Conditions kConditions{
    {P::PetUpTab, PetUpTab},
    {P::PetSkillTab, [] { return BaptizeSkill(BaptizeMaterialSubType::PetSkill); }},
    {P::XianLvTab, [] { return AnyCompanion(MonsterType::XianLv, LightsXianLvTab) || YuanFen(); }},
    {P::ShengXingTab, [] { return AnyCompanion(MonsterType::XianLv, ShengXing); }},
    {P::BeiDouQiXing, [] { return BondTab(YuanfenTabType::BeiDouQiXing); }},
    {P::TianBingTianJiang, [] { return BondTab(YuanfenTabType::TianBingTianJiang); }},
    {P::DaNaoTianGong, [] { return BondTab(YuanfenTabType::DaNaoTianGong); }},
};

}  // namespace

// The scan ends at the first empty slot or at the companion itself, whichever comes first. With
// slots holding 7 and 0, companion 7 gets false and companion 9 gets true.
bool ChuZhan(NumericalType kind, u32 monsterID) {
    const size_t slotCount = kind == N::XianLvLevel ? kXianLvBattleSlots : kBattleSlots.size();
    for (size_t slot = 0; slot < slotCount; ++slot) {
        const u32 occupant = MainNumerical(kBattleSlots[slot], kind);
        if (occupant == 0) return true;
        if (occupant == monsterID) return false;
    }
    return false;
}

bool BaptizeSkill(BaptizeMaterialSubType subType) {
    // A re-roll needs a price: a blank list is no way to pay.
    const DCDynamicEx* costs = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, subType);
    const auto isPaid = [](const OmbrixDataFunc& list) { return !list.empty() && IsHeld(list); };
    return costs && (isPaid(costs->firstCapitals) || isPaid(costs->secondCapitals));
}

bool XingJunHeChengTab(ExchangeType type) {
    // Only what the exchange page lists can light its dot.
    return std::ranges::any_of(PlayerManager::Inst().GetExchangeList(type), [](const DCExchange* recipe) {
        return PlayerManager::IsRecipe(*recipe) &&
               HoldsMaterials(DataConfigExtraFactory::GetExchangeEx(recipe->id, recipe->type));
    });
}

bool YuanFen() {
    return AnySubtype(N::Luckychance, 1, CanActivateBond);
}

bool PetItem(u32 monsterID, NumericalType kind) {
    if (!DataConfigFactory::GetMonster(monsterID)) return false;
    // Ownership picks the test: a companion at level 0 can only be activated, one above 0 can be
    // raised or sent to battle.
    const bool canRise =
        Has(kind, monsterID) ? CanRaiseLevel(kind, monsterID) || ChuZhan(kind, monsterID) : CanActivate(monsterID);
    // The family's other checks run only when `canRise` is false, and they also run for a
    // companion that is not owned.
    return canRise || CanGrowOtherwise(kind, monsterID);
}

bool PetZiZhi(u32 petID) {
    // The first row speaks for all levels: its `stage` is the highest one.
    const DCNumerical* first = DataConfigFactory::GetNumerical(N::PetAptitudeLevel, petID, 1);
    // The price comes from row 1 at each level too. With a `stage` of 5, level 4 still goes on to
    // the material check and level 5 stops here.
    return first && MainNumerical(N::PetAptitudeLevel, petID) < first->stage &&
           HoldsMaterials(LevelRow(N::PetAptitudeLevel, petID, 1));
}

bool XianLvItem(u32 monsterID) {
    // Without an activation item in the tables the card stays dark, whatever its level or star
    // could do.
    if (!ActivationItem(monsterID)) return false;
    const bool canRise =
        Has(N::XianLvLevel, monsterID) ? CanRaiseLevel(N::XianLvLevel, monsterID) : CanActivate(monsterID);
    return canRise || ShengXing(monsterID);
}

bool ShengXing(u32 monsterID) {
    // A companion without a star is tested against row 1. Past the last star there is no row,
    // which counts as not payable.
    return HoldsMaterials(NextRow(N::XianLvStar, monsterID));
}

}  // namespace ombrix::prompt
