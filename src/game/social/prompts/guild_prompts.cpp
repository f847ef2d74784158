/*
 * Decides which parts of the guild screen need attention: donations, applicants, the guard's
 * level, shop goods, events, skills and the orchard. Progress within the guild is read through
 * `Standing`, and prices come from tables that are walked row by row until one is missing. Two
 * conditions can answer `kUnchanged`, which leaves a dot as it was when there is nothing to judge
 * by. `TroopsContribution`, `TroopsApply` and `TroopsSkillPrompt` serve both the tabs here and
 * outside callers.
 */
#include "game/social/prompts/guild_prompts.h"

#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/prompts/prompt_terms.h"
#include "game/social/troops_manager.h"
#include "game/view/ui/game_helper.h"

namespace ombrix::prompt {
namespace {

using G = TroopsRelatedType;
using N = NumericalType;
using P = PromptType;

constexpr size_t kStationGoodsOnShow = 4;
/// The orchard's rows from here on hold the progress that its rewards ask for.
constexpr u32 kOrchardRewardRows = 100;

u32 Standing(TroopsRelatedType value) {
    return MainNumerical(N::TroopsRelated, value);
}

bool IsOpenNow(SceneRuleType event) {
    return IsNowIn(SceneManager::Inst().GetSceneOpenTimerGroupID(event));
}

Verdict TroopsGroudTab() {
    const DCNumericalEx* next = NextRow(N::TroopsRelated, G::TroopsGuardLevel);
    if (!next) return kUnchanged;
    // Here the first material's count is an amount of guard experience, compared directly and not
    // looked up in the bag.
    return Standing(G::TroopsGuardExp) >= FirstCount(next->materials);
}

bool CanBuy(const GoodsPtr& goods) {
    const bool isSoldOut = goods->isLimitBuy() && goods->isSoldOut();
    return !isSoldOut && goods->mallGoodsCfgEx() && IsHeld(goods->mallGoodsCfgEx()->discountPrice);
}

Verdict TroopsMap() {
    const MallData* shop = MallManager::Inst().GetMallData(MallID::TroopsStation);
    GoodsList goods = shop ? MallManager::Inst().GetGoodsList(shop->tabType()) : GoodsList();
    if (goods.empty()) return kUnchanged;
    // Only the first four goods count, so an affordable fifth does not light the dot. Taking the
    // minimum keeps a shorter list from being padded with null goods, which `CanBuy` would
    // dereference.
    goods.resize(std::min(goods.size(), kStationGoodsOnShow));
    return std::ranges::any_of(goods, CanBuy);
}

bool TroopsBoss() {
    const BossPtr boss = SceneManager::Inst().GetBossData(SceneRuleType::TroopsBoss, 1);
    // A boss with no health left does not light the dot, even while its event is still open.
    return boss && boss->hp != 0 && IsOpenNow(SceneRuleType::TroopsBoss);
}

bool TroopsPassTab() {
    return GameConstant::GetValue(ConstantType::TroopsCopymapMaxCount) != Misc(MiscType::TroopsCopymapCount);
}

bool TroopsSkillTab() {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild || !guild->troopsCfg()) return false;
    const u32 maxLevel = guild->troopsCfg()->skillMax;
    // The basic skills start at 0. The advanced ones get a scan of their own, and only once their
    // function is open.
    return TroopsSkillPrompt(0, maxLevel) ||
           (OpenFunction(OpenFuncType::TroopsAdvanceSkill) && TroopsSkillPrompt(kFirstAdvancedTroopsSkill, maxLevel));
}

bool CanClaimOrchardReward(u32 entry) {
    const DCDynamic* reward = DataConfigFactory::GetDynamic(DynamicDataType::FlatPeachWill, kOrchardRewardRows + entry);
    // Entry 1 has its reward in row 101 and its claimed flag in bit 0 of the box value, entry 2 in
    // row 102 and bit 1.
    return reward && reward->dataValue < Standing(G::FlatPeachValue) &&
           !GameHelper::BitOne(Standing(G::FlatPeachBox), static_cast<i32>(entry - 1));
}

bool TroopsOrchardTab() {
    const bool hasWatered = Standing(G::BuyFlatPeach) != 0;
    for (u32 entry = 1; const auto* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::FlatPeachWill, entry);
         ++entry) {
        // Once the player has bought a watering, costs no longer matter and only an unclaimed
        // reward can light the tab. Rewards are reached only for entries that also have a cost
        // row.
        if ((!hasWatered && HoldsFirstCapitals(row)) || CanClaimOrchardReward(entry)) return true;
    }
    return false;
}

const Conditions kConditions{
    {P::TroopsHallTab, [] { return TroopsContribution() || TroopsApply(); }},
    {P::TroopsGroudTab, TroopsGroudTab},
    {P::TroopsMap, TroopsMap},
    {P::TroopsBoss, TroopsBoss},
    {P::TroopsWar, [] { return IsOpenNow(SceneRuleType::TroopsBattle); }},
    {P::TroopsPassTab, TroopsPassTab},
    {P::TroopsSkillTab, TroopsSkillTab},
    {P::TroopsOrchardTab, TroopsOrchardTab},
};

}  // namespace

bool TroopsContribution() {
    if (Standing(G::DonateCount) >= GameConstant::GetValue(ConstantType::DonateMaxCount)) return false;
    for (u32 option = 1; const auto* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::TroopsDonate, option);
         ++option) {
        if (HoldsFirstCapitals(row)) return true;
    }
    return false;
}

bool TroopsApply() {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // Common members are excluded, so the dot appears only for other ranks.
    return guild && !guild->IsCommonMembert(MainPlayer()->playerID()) && !guild->GetApplyList().empty();
}

bool TroopsSkillPrompt(u32 firstIndex, u32 maxLevel) {
    // The scan stops at the first index without a level 0 row, so the numbering within each group
    // must have no gaps.
    for (u32 index = firstIndex; DataConfigFactory::GetNumerical(N::TroopsSkill, index, 0); ++index) {
        const u32 level = MainNumerical(N::TroopsSkill, index);
        const DCDynamicEx* costs = PlayerManager::Inst().GetDynamicDataEx(DynamicDataType::TroopsSkillMaterials, level);
        // A skill at its cap or without a cost row is skipped, not the end of the search, because
        // a later one may still be payable.
        if (level >= maxLevel || !costs) continue;
        // Basic and advanced skills share a cost row per level: the first column prices the basic
        // ones, the second the advanced.
        if (IsHeld(index < kFirstAdvancedTroopsSkill ? costs->firstCapitals : costs->secondCapitals)) return true;
    }
    return false;
}

}  // namespace ombrix::prompt
