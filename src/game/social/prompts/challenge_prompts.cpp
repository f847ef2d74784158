/*
 * Decides whether the dots of the dungeons, bosses and expedition are lit. Each check weighs
 * counters of the player against the configured scene rules or the live boss data, and changes
 * neither. kConditions ties the checks to their prompts, adding WhileOpen where a tab also depends
 * on an opened function. CangBaoTa, GeRenBossTab and FloorsTab each serve several tabs and receive
 * the rule or counters to read.
 */
#include "game/social/prompts/challenge_prompts.h"

#include "engine/time/ombrix_time.h"
#include "game/data/game_constant.h"
#include "game/scene/scene_manager.h"
#include "game/social/prompts/prompt_terms.h"
#include "game/social/prompts/reward_prompts.h"
#include "game/view/ui/game_helper.h"

namespace ombrix::prompt {
namespace {

using F = OpenFuncType;
using M = MiscType;
using N = NumericalType;
using P = PromptType;
using R = SceneRuleType;

// ---- Dungeons. ----

bool MaterialTab() {
    // Rule indices start at 1 and are taken to have no gaps: the first index without a rule or
    // parsed rule ends the search, so a gap would hide all rows behind it.
    for (u32 index = 1;; ++index) {
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(R::MaterialCopymap, index);
        const DCSceneRuleEx* parsed = rule ? DataConfigExtraFactory::GetSceneRuleEx(rule->type, index) : nullptr;
        if (!parsed) return false;
        const bool hasFreeEntry = RuleCounter(N::RuleEnterCount, rule->type, index) < rule->freeEnterCount;
        if (hasFreeEntry && IsHeld(parsed->needNumerical)) return true;
    }
}

/// Whether cleared floors are left to sweep today, or a floor's reward can be claimed.
bool FloorsTab(MiscType passCount, MiscType runCount, TaskSubType rewards) {
    // With 40 floors cleared and 38 swept the tab is lit; at 40 swept only a claimable reward
    // keeps it lit.
    return Misc(runCount) < Misc(passCount) || CheckTaskReward(TaskType::Achievement, rewards);
}

bool XingXiuHuanJingTab() {
    const u32 bought = RuleCounter(N::RuleBuyCount, R::XingXiuHuanJing, Misc(M::XingXiuHuanJingIndex));
    // With 2 free runs and 1 bought, 3 are allowed: after the third run only a first-clear reward
    // can light the tab.
    const u32 allowed = bought + GameConstant::GetValue(ConstantType::XingXiuHuanJingFreeCount);
    return allowed != Misc(M::XingXiuHuanJingCount) || XingXiuHuanJingFirstPass();
}

// ---- Bosses. ----

bool CanFightOwnBoss(const DCSceneRule* rule) {
    const DCSceneRuleEx* parsed = DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index);
    // An extreme boss differs twice: it also costs materials, and its allowance comes from
    // limitEnterCount instead of freeEnterCount.
    const bool needsTicket = rule->type == R::ExtremeBoss;
    if (!parsed || !IsHeld(parsed->needNumerical) || (needsTicket && !IsHeld(parsed->needMaterials))) return false;

    const u32 bought = RuleCounter(N::RuleBuyCount, rule->type, rule->index);
    const u32 allowed = needsTicket ? rule->limitEnterCount : rule->freeEnterCount;
    // With 2 free entries and 1 bought, the boss drops out at the third entry.
    return RuleCounter(N::RuleEnterCount, rule->type, rule->index) != bought + allowed;
}

bool GeRenBossTab(SceneRuleType type) {
    return std::ranges::any_of(SceneManager::Inst().GetGeRenBossList(type, false), CanFightOwnBoss);
}

bool XianShanXunBaoTab() {
    // A zero XianShanBox means that there is no box, so its time is tested only for a nonzero one.
    const bool isBoxReady = Misc(M::XianShanBox) != 0 && OmbrixTime::timestamp() >= Misc(M::XianShanBoxTime);
    return isBoxReady || GeRenBossTab(R::XianShanXunBao);
}

/// The first boss that the role's level allows decides.
bool QuanMinBossTab() {
    // With no fights left the state of the bosses does not matter.
    if (Misc(M::AllPeopleBossCount) == 0) return false;
    for (const BossPtr& boss : SceneManager::Inst().GetWorldList()) {
        const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(R::AllPeopleBoss, boss->index);
        // Returning here even for a dead boss is what makes the first match decide; the order of
        // the list therefore matters.
        if (rule && MainPlayer()->level() >= GameHelper::GetLevel(rule->needNumerical)) return boss->hp != 0;
    }
    // Reached when no boss fits the level or the list is empty: the remaining fights alone then
    // light the dot.
    return true;
}

bool YeWaiBossTab() {
    return std::ranges::any_of(SceneManager::Inst().GetBossList(R::FieldBoss), [](u32 index) {
        const BossPtr boss = SceneManager::Inst().GetBossData(R::FieldBoss, index);
        const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(R::FieldBoss, index);
        // The pointers are tested before their fields are read. A boss counts only if it is alive
        // and both the requirement and the materials are met.
        return boss && boss->hp != 0 && rule && IsHeld(rule->needNumerical) && IsHeld(rule->needMaterials);
    });
}

// ---- The expedition and the cross-server dungeons. ----

bool YuanZhengTab() {
    const u32 level = Misc(M::XiYouYuanZhengLevel);
    // Levels count from 1 and bits from 0, so the reward of level 5 is bit 4. Level 0 has to be
    // excluded first, since subtracting 1 from it would wrap around.
    if (level != 0 && !GameHelper::BitOne(Misc(M::ExpeditionAskReward), static_cast<i32>(level - 1))) return true;
    // From the highest level on, the dot stays lit until a reset has been asked for.
    return level >= GameConstant::GetValue(ConstantType::ExpeditionAskMaxLevel) && Misc(M::ExpeditionAskReset) == 0;
}

bool AcrossTeamTab() {
    return OpenFunction(F::CrossCopymap) && IsNowIn(SceneManager::Inst().GetAcrossTeamStartGroup());
}

bool BaShiYiNanTab() {
    const u32 nextStage = Misc(M::BaShiYiNanPassCount) + 1;
    // Once no stage is left above the cleared ones, the tab is dark whatever was entered today.
    if (!OpenFunction(F::BaShiYiNan) || !CangBaoTa(M::BaShiYiNanPassCount, R::BaShiYiNan)) return false;

    // With 4 stages cleared, stages 1 to 5 are looked at, and the loop stops early at a stage
    // without a rule.
    for (u32 stage = 1; stage <= nextStage && DataConfigFactory::GetSceneRule(R::BaShiYiNan, stage); ++stage) {
        const bool wasEntered = RuleCounter(N::RuleEntered, R::BaShiYiNan, stage) != 0;
        // Looks for a stage that was entered before but not yet today; a stage never entered does
        // not count.
        if (wasEntered && RuleCounter(N::TodayRuleEntered, R::BaShiYiNan, stage) == 0) return true;
    }
    return false;
}

const Conditions kConditions{
    {P::MaterialTab, MaterialTab},
    {P::CangBaoTuTab, [] { return CangBaoTa(M::TreasureMapPassCount, R::TreasureMap); }},
    {P::LingLongBaoTaTab, [] { return CangBaoTa(M::LingLongPagodasPassCount, R::LingLongPagodas); }},
    {P::YongChuangTianYaTab,
     [] { return FloorsTab(M::YongChuangTianTingPassCount, M::YongChuangTianTingCount, TaskSubType::TianTing); }},
    {P::XiangYaoChuMoTab,
     [] { return FloorsTab(M::XiangYaoChuMoPassCount, M::XiangYaoChuMoCount, TaskSubType::XiangYaoChuMo); }},
    {P::XingXiuHuanJingTab, WhileOpen(F::XingXiuHuanJing, XingXiuHuanJingTab)},
    {P::GeRenBossTab, WhileOpen(F::PersonalBoss, [] { return GeRenBossTab(R::PersonalBoss); })},
    {P::QuanMinBossTab, WhileOpen(F::AllBoss, QuanMinBossTab)},
    {P::YeWaiBossTab, WhileOpen(F::FieldBoss, YeWaiBossTab)},
    {P::ZhiZunBossTab, [] { return GeRenBossTab(R::ExtremeBoss); }},
    {P::XianShanXunBaoTab, WhileOpen(F::XianShanXunBao, XianShanXunBaoTab)},
    {P::ArenaTab, [] { return Misc(M::ArenaCount) != 0; }},
    {P::YuanZhengTab, YuanZhengTab},
    {P::AcrossTeamTab, AcrossTeamTab},
    {P::BaShiYiNanTab, BaShiYiNanTab},
};

}  // namespace

MonsterType GetAssistMonsterType(NumericalType kind) {
    switch (kind) {
        case N::XianLvLevel: return MonsterType::XianLv;
        case N::PetLevel: return MonsterType::Pet;
        case N::SoulBoyLevel: return MonsterType::SoulBoy;
        case N::XuanNvLevel: return MonsterType::XuanNv;
        case N::TianShenLevel: return MonsterType::TianShen;
        case N::XingJunLevel: return MonsterType::XingJun;
        default: return MonsterType::Max;
    }
}

bool CangBaoTa(MiscType passCount, SceneRuleType ruleType) {
    // With 12 floors counted, the rule with index 13 decides.
    return DataConfigFactory::GetSceneRule(ruleType, Misc(passCount) + 1) != nullptr;
}

bool XingXiuHuanJingFirstPass() {
    return CheckTaskReward(TaskType::Achievement, TaskSubType::XingXiuFirstPass);
}

i32 YuanZhengGetCanEmptyCount(NumericalType kind) {
    const auto& pool = MainPlayer()->expeditionData().assistPool[kind];
    // A companion is free when it is owned and no member of the pool carries its template id.
    const auto isFree = [&](const DCMonster* monster) {
        const auto isIt = [monster](const auto& joined) { return joined->templateID == monster->id; };
        return Has(kind, monster->id) && std::ranges::none_of(pool, isIt);
    };
    return static_cast<i32>(std::ranges::count_if(Companions(GetAssistMonsterType(kind)), isFree));
}

}  // namespace ombrix::prompt
