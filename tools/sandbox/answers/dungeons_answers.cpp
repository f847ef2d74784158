// Dungeons, bosses, expeditions, cross-server battles and tribulations.
//
// The dungeon hall: a won battle moves the counters of its kind of dungeon on; a sweep pays what a battle would, for
// every level that it may take; the star realm's boss keeps its health between challenges. The tribulations keep two
// clearance records a stage, and a stage fought today has a box to open.

#include <algorithm>

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/campaign_messages.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u32 kEntriesBeforeSweeps = 3;
/// The command of `ClientUseUpdate` that opens every star chest of the treasure map that is ready.
constexpr u16 kClaimAllStarChests = 5;
constexpr u32 kStarsOfAWin = 3;
/// What a lost challenge takes off the star realm's boss, in hundredths of its health.
constexpr u64 kDamageOfALoss = 30;

u64 Misc(Game& game, MiscType type) {
    return game.role().GetNumerical(MiscNumerical, type);
}

void SetMisc(Game& game, MiscType type, u64 value) {
    game.SetNumerical(MiscNumerical, type, value);
}

const DCSceneRuleEx& TermsOf(const DCSceneRule& rule) {
    return *DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
}

/// What the server knows of the star realm's boss: the health left of the one to fight next.
struct StarBoss {
    u64 hp = 0;  // 0 for a boss at full health
};

u64 FullHealth(const DCSceneRule& rule) {
    Attributes attributes;
    AddAttributes(attributes, TermsOf(rule).monsterAttrs);
    return attributes[AttributeType::HP];
}

// The tribulations and the team dungeon of the servers: five stages passed, the fourth fought on an earlier day, the
// second and the fifth today (the second's box already opened); the first team dungeon run once.
constexpr u32 kTribulationsPassed = 5;
constexpr u32 kTribulationAssists = 2;
constexpr u16 kOpenTribulationBox = ToNumber(ClientUseUpdateType::BaShiYiNanBox);

void SetUpTribulations(Role& role) {
    role.SetNumerical(MiscNumerical, MiscType::BaShiYiNanPassCount, kTribulationsPassed);
    role.SetNumerical(MiscNumerical, MiscType::BaShiYiNanAssistCount, kTribulationAssists);
    for (u32 stage = 1; stage <= kTribulationsPassed; ++stage) {
        role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::BaShiYiNan, stage), 1);
    }
    for (const u32 stage : {1, 2, 3, 5})
        role.SetNumerical(TodayRuleEntered, RuleKey(SceneRuleType::BaShiYiNan, stage), 1);
    role.SetNumerical(BaShiYiNanBox, 2, 1);
    role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::CrossTeamCopymap, 1), 1);
}

/// A tribulation won in a team room counts as entered; the stages passed are those entered one after the other.
void CountTribulationsPassed(Game& game) {
    u64 passed = Misc(game, MiscType::BaShiYiNanPassCount);
    const u64 before = passed;
    while (game.role().GetNumerical(RuleEntered, RuleKey(SceneRuleType::BaShiYiNan, passed + 1)) != 0) ++passed;
    if (passed != before) SetMisc(game, MiscType::BaShiYiNanPassCount, passed);
}

/// A passed stage was first cleared by three of the people, and fastest by another three; a stage not yet passed by
/// the role has no record to show.
void SendTribulationRecord(Game& game, const C2SBaShiYiNanRecordMsg& request) {
    StBaShiYiNanRecord record;
    const u64 passed = Misc(game, MiscType::BaShiYiNanPassCount);
    if (request.ruleType == SceneRuleType::BaShiYiNan && request.index <= passed) {
        const auto cast = People();
        const size_t first = request.index % 4;
        for (size_t i = 0; i < 3; ++i) {
            record.names.push_back(cast[first + i].name);
            record.timeNames.push_back(cast[first + 4 + i].name);
        }
        record.rounds = static_cast<u8>(8 + request.index % 3);
        record.timeRounds = static_cast<u8>(4 + request.index % 3);
        record.fristTime = game.now() - 86'400 * (10 - request.index % 5);
        record.time = game.now() - 86'400;
    }
    game.Send(S2CBaShiYiNanRecordMsg{request.ruleType, request.index, std::move(record)});
}

/// The box of a stage fought today opens once, for its price.
void OpenTribulationBox(Game& game, const C2SUpdateNumericalMsg& request) {
    const u32 stage = request.value;
    const DCDynamicEx* box = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::BaShiYiNanBox), 0);
    const bool today = game.role().GetNumerical(TodayRuleEntered, RuleKey(SceneRuleType::BaShiYiNan, stage)) != 0;
    if (!box || !today || game.role().GetNumerical(BaShiYiNanBox, stage) != 0) return;
    if (!Pay(game, box->firstCapitals, TriggerType::BaShiYiNanBox)) return;
    Grant(game, box->secondCapitals, TriggerType::BaShiYiNanBox);
    game.SetNumerical(BaShiYiNanBox, stage, 1);
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    // A grotto whose free runs are sweeps, and a cavern whose free runs are used up.
    role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::MaterialCopymap, 1), kEntriesBeforeSweeps);
    role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::MaterialCopymap, 2), 2);
    role.SetNumerical(RuleEnterCount, RuleKey(SceneRuleType::MaterialCopymap, 2), 2);

    for (const u32 level : {1, 2, 3, 4}) {
        role.SetNumerical(TreasureMapStarCount, level, level < 3 ? kStarsOfAWin : 1);
        if (level < 3) role.SetNumerical(TreasureMapTodayEnter, level, 1);
    }
    const std::pair<MiscType, u64> progress[]{
        {MiscType::TreasureMapCount, 4},         {MiscType::TreasureMapPassCount, 4},
        {MiscType::LingLongPagodasPassCount, 4}, {MiscType::YongChuangTianTingPassCount, 7},
        {MiscType::XiangYaoChuMoPassCount, 5},   {MiscType::XiangYaoChuMoCount, 2},
        {MiscType::XingXiuHuanJingIndex, 1},     {MiscType::XingXiuHuanJingCount, 1}};
    for (const auto& [type, value] : progress) role.SetNumerical(MiscNumerical, type, value);
    SetUpTribulations(role);
}

void ChallengeTreasure(Game& game, const DCSceneRule& rule) {
    if (!Challenge(game, rule)) return;
    game.SetNumerical(TreasureMapTodayEnter, rule.index, 1);
    game.SetNumerical(TreasureMapStarCount, rule.index, kStarsOfAWin);
    SetMisc(game, MiscType::TreasureMapCount, std::max<u64>(Misc(game, MiscType::TreasureMapCount), rule.index));
    SetMisc(game, MiscType::TreasureMapPassCount,
            std::max<u64>(Misc(game, MiscType::TreasureMapPassCount), rule.index));
}

void ChallengePagoda(Game& game, const DCSceneRule& rule) {
    if (rule.index != Misc(game, MiscType::LingLongPagodasPassCount) + 1 || !Challenge(game, rule)) return;
    SetMisc(game, MiscType::LingLongPagodasPassCount, rule.index);
}

/// The heaven trial and the demon hunt: today's climb and the best one.
struct Climb {
    MiscType today;
    MiscType best;
};

Climb ClimbOf(SceneRuleType type) {
    if (type == SceneRuleType::YongChuangTianTing) {
        return {MiscType::YongChuangTianTingCount, MiscType::YongChuangTianTingPassCount};
    }
    return {MiscType::XiangYaoChuMoCount, MiscType::XiangYaoChuMoPassCount};
}

void ChallengeClimb(Game& game, const DCSceneRule& rule) {
    const Climb climb = ClimbOf(rule.type);
    if (rule.index != Misc(game, climb.today) + 1 || !Challenge(game, rule)) return;
    SetMisc(game, climb.today, rule.index);
    SetMisc(game, climb.best, std::max<u64>(Misc(game, climb.best), rule.index));
}

void SendStarBoss(Game& game) {
    const auto* rule =
        DataConfigFactory::GetSceneRule(SceneRuleType::XingXiuHuanJing, Misc(game, MiscType::XingXiuHuanJingIndex) + 1);
    if (!rule) return;
    const u64 full = FullHealth(*rule);
    const u64 left = game.role().State<StarBoss>().hp;
    game.Send(S2CBossDataMsg{
        rule->type,
        {{.monsterID = rule->showMonster, .index = rule->index, .hp = left != 0 ? left : full, .maxHp = full}}});
}

void ChallengeStarBoss(Game& game, const DCSceneRule& rule) {
    const u64 used = Misc(game, MiscType::XingXiuHuanJingCount);
    const u64 bought = game.role().GetNumerical(RuleBuyCount, RuleKey(rule.type, rule.index - 1));
    const u64 free = GameConstant::GetValue<u32>(ConstantType::XingXiuHuanJingFreeCount);
    if (rule.index != Misc(game, MiscType::XingXiuHuanJingIndex) + 1 || used >= free + bought) return;

    SetMisc(game, MiscType::XingXiuHuanJingCount, used + 1);
    StarBoss& boss = game.role().State<StarBoss>();
    if (Challenge(game, rule)) {
        boss.hp = 0;
        SetMisc(game, MiscType::XingXiuHuanJingIndex, rule.index);
    } else {
        const u64 full = FullHealth(rule);
        const u64 left = boss.hp != 0 ? boss.hp : full;
        boss.hp = std::max<u64>(1, left - std::min(left, full * kDamageOfALoss / 100));
    }
    SendStarBoss(game);
}

/// One sweep of a level: its gains, counted as an entry.
void SweepLevel(Game& game, const DCSceneRule& rule) {
    const DCSceneRuleEx& terms = TermsOf(rule);
    Grant(game, terms.rapidIncomes.empty() ? terms.showDrops : terms.rapidIncomes, TriggerType::Rapid);
    game.AddNumerical(RuleEnterCount, RuleKey(rule.type, rule.index), 1);
}

/// A bought run of a material dungeon, the role's `entries`-th of the day, as its VIP level allows: the window offers it
/// from the lowest level whose privilege is at least that count.
bool MayBuyMaterialRun(const Role& role, u64 entries) {
    const DCVipEx* vip = DataConfigExtraFactory::GetVipEx(NumericalType::VIPLevel, role.player.vipLevel);
    const u32 allowed = vip ? vip->privileges.Get(PrivilegeType::MaterialCopymapBuyCount) : 0;
    return allowed != 0 && allowed >= entries;
}

bool SweepMaterials(Game& game, u16 index) {
    bool swept = false;
    for (u16 level = 1;; ++level) {
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::MaterialCopymap, level);
        if (!rule) return swept;
        if (index != 0 && level != index) continue;
        const u32 key = RuleKey(rule->type, rule->index);
        const u64 entries = game.role().GetNumerical(RuleEnterCount, key);
        const bool isFree = entries < rule->freeEnterCount;
        if (index == 0) {
            // The free runs of the dungeons that have been fought often enough.
            if (isFree && game.role().GetNumerical(RuleEntered, key) >= kEntriesBeforeSweeps) {
                SweepLevel(game, *rule);
                swept = true;
            }
        } else if (!isFree && MayBuyMaterialRun(game.role(), entries) &&
                   Pay(game, TermsOf(*rule).rapidMaterials, TriggerType::Rapid)) {
            SweepLevel(game, *rule);
            swept = true;
        }
    }
}

bool SweepTreasure(Game& game) {
    bool swept = false;
    const u64 pass = Misc(game, MiscType::TreasureMapPassCount);
    for (u16 level = 1; level <= pass; ++level) {
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::TreasureMap, level);
        if (!rule || game.role().GetNumerical(TreasureMapTodayEnter, level) != 0) continue;
        Grant(game, TermsOf(*rule).rapidIncomes, TriggerType::Rapid);
        game.SetNumerical(TreasureMapTodayEnter, level, 1);
        swept = true;
    }
    // The map is drawn again on its counters, which a sweep leaves as they were.
    SetMisc(game, MiscType::TreasureMapCount, Misc(game, MiscType::TreasureMapCount));
    return swept;
}

bool SweepClimb(Game& game, SceneRuleType type) {
    const Climb climb = ClimbOf(type);
    const u64 best = Misc(game, climb.best);
    const bool swept = Misc(game, climb.today) < best;
    for (u64 level = Misc(game, climb.today) + 1; level <= best; ++level) {
        if (const DCSceneRule* rule = DataConfigFactory::GetSceneRule(type, level)) {
            Grant(game, TermsOf(*rule).showDrops, TriggerType::Rapid);
        }
    }
    if (swept) SetMisc(game, climb.today, best);
    return swept;
}

bool SweepAny(Game& game, const C2SRapidMsg& request) {
    switch (request.ruleType) {
        case SceneRuleType::MaterialCopymap: return SweepMaterials(game, request.ruleIndex);
        case SceneRuleType::TreasureMap: return SweepTreasure(game);
        case SceneRuleType::YongChuangTianTing:
        case SceneRuleType::XiangYaoChuMo: return SweepClimb(game, request.ruleType);
        default: return false;
    }
}

/// A sweep that swept something ends with the notice of its end, on which the client lists what it brought.
void Sweep(Game& game, const C2SRapidMsg& request) {
    if (SweepAny(game, request)) game.Send(S2CTriggerNotifyMsg{TriggerType::Rapid, true});
}

void ClaimStarChests(Game& game, const C2SUpdateNumericalMsg&) {
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->subtype != TaskSubType::TreasureMapBox || IsClaimed(game, row->id)) continue;
        const DCTaskEx& task = *DataConfigExtraFactory::GetTaskEx(row->id);
        if (!ProgressOf(game, task.targets).completed) continue;
        MarkClaimed(game, row->id);
        Grant(game, task.rewards, TriggerType::Task);
        game.Send(S2CTaskRewardMsg{row->id});
    }
}

void SendBoss(Game& game, const C2SBossDataMsg& request) {
    if (request.ruleType == SceneRuleType::XingXiuHuanJing) SendStarBoss(game);
}

}  // namespace

void AddBossHallAnswers(Answers& answers);

void AddDungeonsAnswers(Answers& answers) {
    AddBossHallAnswers(answers);
    answers.OnVeteran(SetUpVeteran);
    answers.OnSceneRule(SceneRuleType::TreasureMap, ChallengeTreasure);
    answers.OnSceneRule(SceneRuleType::LingLongPagodas, ChallengePagoda);
    answers.OnSceneRule(SceneRuleType::YongChuangTianTing, ChallengeClimb);
    answers.OnSceneRule(SceneRuleType::XiangYaoChuMo, ChallengeClimb);
    answers.OnSceneRule(SceneRuleType::XingXiuHuanJing, ChallengeStarBoss);
    answers.On<C2SRapidMsg>(Sweep);
    answers.OnNumerical(ClientUseUpdate, kClaimAllStarChests, ClaimStarChests);
    answers.On<C2SBossDataMsg>(SendBoss);
    answers.On<C2SBaShiYiNanRecordMsg>(SendTribulationRecord);
    answers.OnSettle(CountTribulationsPassed);
    answers.OnNumerical(ClientUseUpdate, kOpenTribulationBox, OpenTribulationBox);
}

}  // namespace ombrix::sandbox
