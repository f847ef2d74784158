// The daily experience: a daily task that is done earns its activity at once, the peace tasks can be finished at once
// for diamonds, and the veteran has points towards the next experience level and is halfway through the peace tasks.
// The master task's targets stand on the field map, get their stars bought and are fought in the rule of their
// number; the veteran has three of them and has beaten two, and is ready for a first immortal rank. A rank's
// achievements are paid by mail as they are reached, and the daily rewards of the rank held by mail once a day.

#include <algorithm>
#include <set>

#include "engine/core/string_extension.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/growth_messages.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/answers.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/mailbox.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kVeteranExperiencePoints = 250;
/// The veteran's peace tasks: the bosses are done, the caravan and the maps are under way.
constexpr u32 kVeteranFieldBosses = 3;
constexpr u32 kVeteranEscorts = 1;
constexpr u32 kVeteranTreasureMaps = 2;
/// The veteran's master task: three targets on the map, near where the field's players stand, and two beaten.
const std::vector<StFomalhautData> kVeteranTargets{
    {.templateID = 1600, .number = 1, .star = 2, .posX = 1180, .posY = 1220},
    {.templateID = 1601, .number = 2, .star = 5, .posX = 1420, .posY = 1240},
    {.templateID = 1602, .number = 3, .star = 0, .posX = 1300, .posY = 1420},
};
constexpr u32 kVeteranTargetsBeaten = 2;
constexpr u32 kSecondsToNewTargets = 2 * 3600;
/// The veteran's immortal rank, the rank's activity and the seals in the bag: enough for the next ranks. No rank yet,
/// so that the rank adds nothing to the power by which the rankings place the veteran.
constexpr u32 kVeteranRank = 0;
constexpr u32 kVeteranRankActivity = 450;
constexpr u16 kRankSeal = 24100;
constexpr u16 kVeteranRankSeals = 10;
constexpr u8 kFullStars = 7;
constexpr u8 kTargetLeaves = 2;
/// A star bonus that pays the reward once.
constexpr u32 kFullBonus = 10000;

struct EarnedActivity {
    std::set<u16> tasks;  // the daily tasks whose activity has been counted
};

bool IsDone(Game& game, const DCTask& row) {
    return ProgressOf(game, row).completed;
}

template <class Visit>
void ForEachTask(TaskType type, TaskSubType subtype, Visit visit) {
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->type == type && row->subtype == subtype) visit(*row);
    }
}

/// What is done already by the time the role is made earns nothing.
void CountNothingYet(Game& game) {
    auto& earned = game.role().State<EarnedActivity>().tasks;
    ForEachTask(TaskType::Activity, TaskSubType::None, [&](const DCTask& row) {
        if (IsDone(game, row)) earned.insert(row.id);
    });
}

void SetUpVeteran(Game& game) {
    CountNothingYet(game);
    Role& role = game.role();
    role.player.fomalhautDatas = kVeteranTargets;
    CountDeed(game, TaskTargetType::FomalhautTask, kVeteranTargetsBeaten);
    role.SetNumerical(NumericalType::MiscNumerical, MiscType::NextFomalhautTime, game.now() + kSecondsToNewTargets);
    role.SetNumerical(NumericalType::PlayerXianWei, 0, kVeteranRank);
    role.SetNumerical(NumericalType::PlayerXianWei, 1, kVeteranRankActivity);
    RecordBest(game, TaskTargetType::PlayerXianWeiLevel, kVeteranRank);
    role.AddItem(ItemContainerType::ItemBag, {.id = kRankSeal, .count = kVeteranRankSeals});
    game.role().SetNumerical(NumericalType::Experience, 1, kVeteranExperiencePoints);
    RecordBest(game, TaskTargetType::FieldBoss, kVeteranFieldBosses);
    RecordBest(game, TaskTargetType::Escort, kVeteranEscorts);
    RecordBest(game, TaskTargetType::TreasureMap, kVeteranTreasureMaps);
}

/// How many counts the first target of a task still misses.
u32 Missing(Game& game, const DCTask& row) {
    const TaskTargets& targets = DataConfigExtraFactory::GetTaskEx(row.id)->targets;
    const Progress progress = ProgressOf(game, row);
    if (targets.empty() || progress.targets.empty()) return 0;
    const u32 need = targets.begin()->second.value;
    const u32 reached = static_cast<u32>(std::max(progress.targets.front().value, 0));
    return need > reached ? need - reached : 0;
}

/// Prices the counts missing of the last two peace tasks, as the constant says, and then meets every target.
void FinishPeaceTasks(Game& game, const C2SUpdateNumericalMsg&) {
    std::vector<const DCTask*> rows;
    ForEachTask(TaskType::Daily, TaskSubType::PeaceTask, [&](const DCTask& row) { rows.push_back(&row); });
    if (rows.size() < 2) return;
    const auto prices = StringDataParser::Cut(GameConstant::GetStr(ConstantType::AkeyPeaceTaskConfig), ';');
    if (prices.size() < 2) return;
    const u64 cost = u64{StringExtension::ToUInt32(prices[0])} * Missing(game, *rows[rows.size() - 2]) +
                     u64{StringExtension::ToUInt32(prices[1])} * Missing(game, *rows.back());
    const OmbrixDataFunc price =
        OmbrixDataFunc::FromText(Format("${0}|{1}", ToNumber(MoneyType::Diamond), cost), ConfigType::Capital);
    if (cost == 0 || !CanPay(game.role(), price) || !Pay(game, price, TriggerType::Task)) return;
    for (const DCTask* row : rows) {
        for (const auto& [key, need] : DataConfigExtraFactory::GetTaskEx(row->id)->targets) {
            CountTodayAtLeast(game, static_cast<TaskTargetType>(key >> 24), need.value);
        }
    }
}

/// The chests follow the activity at once, in the same answer as the task that earned it.
void EarnActivity(Game& game) {
    auto& earned = game.role().State<EarnedActivity>().tasks;
    bool earnedAny = false;
    ForEachTask(TaskType::Activity, TaskSubType::None, [&](const DCTask& row) {
        if (earned.contains(row.id) || !IsDone(game, row)) return;
        earned.insert(row.id);
        CountDeed(game, TaskTargetType::Activity, row.activity);
        earnedAny = true;
    });
    if (!earnedAny) return;
    S2CUpdateTaskMsg update;
    ForEachTask(TaskType::Daily, TaskSubType::ActivityBox, [&](const DCTask& row) {
        Progress progress = ProgressOf(game, row);
        const bool isClaimed = IsClaimed(game, row.id);
        update.tasks.push_back({row.id, progress.completed || isClaimed, isClaimed, std::move(progress.targets)});
    });
    game.Send(update);
}

StFomalhautData* FindTarget(Game& game, u8 number) {
    auto& targets = game.role().player.fomalhautDatas;
    const auto found = std::ranges::find(targets, number, &StFomalhautData::number);
    return found != targets.end() ? &*found : nullptr;
}

void SendTarget(Game& game, const StFomalhautData& target, u8 type = 1) {
    game.Send(S2CUpdateFomalhautDataMsg{.type = type,
                                        .templateID = target.templateID,
                                        .number = target.number,
                                        .star = target.star,
                                        .posX = target.posX,
                                        .posY = target.posY});
}

void RemoveTarget(Game& game, u8 number) {
    const StFomalhautData* target = FindTarget(game, number);
    if (!target) return;
    SendTarget(game, *target, kTargetLeaves);
    std::erase_if(game.role().player.fomalhautDatas,
                  [number](const StFomalhautData& each) { return each.number == number; });
}

OmbrixDataFunc PriceOf(ConstantType constant, u32 times = 1) {
    const OmbrixDataFunc price = OmbrixDataFunc::FromText(GameConstant::GetStr(constant), ConfigType::Capital);
    const ConfigCapital* each = price.GetCapital();
    if (!each || each->type != CapitalType::Money) return {};
    return OmbrixDataFunc::FromText(Format("${0}|{1}", each->subType, u64{static_cast<u32>(each->count)} * times),
                                    ConfigType::Capital);
}

/// Every star at once, for the constant's price.
void BuyFullStars(Game& game, const C2SFomalhautDataStarMsg& request) {
    StFomalhautData* target = FindTarget(game, request.number);
    if (!target || target->star >= kFullStars) return;
    const OmbrixDataFunc price = PriceOf(ConstantType::FomalhautPrice);
    if (price.empty() || !Pay(game, price, TriggerType::Buy)) return;
    target->star = kFullStars;
    SendTarget(game, *target);
}

/// What a beaten target pays: the last row, from the first on, whose terms the role meets.
const DCSceneRuleEx* RewardRow(Game& game) {
    const DCSceneRuleEx* chosen = nullptr;
    for (u16 index = 1;; ++index) {
        const DCSceneRuleEx* row = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::FomalhautTask, index);
        if (!row || !CanPay(game.role(), row->needNumerical)) return chosen;
        chosen = row;
    }
}

/// Experience comes times the bonus of the target's stars; the rest as the row has it.
void PayForTarget(Game& game, const OmbrixDataFunc& rewards, u8 stars) {
    const DCDynamic* bonus = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::FomalhautTaskStarReward), stars);
    for (StCapitalData gain : AmountsOf(rewards)) {
        if (bonus && gain.type == CapitalType::Numerical && gain.subType == ToNumber(NumericalType::Exp)) {
            gain.count = static_cast<u32>(u64{gain.count} * bonus->dataValue / kFullBonus);
        }
        GiveAmount(game, gain, TriggerType::PassCopymap);
    }
}

/// A target is fought in the rule of its number; beaten, it leaves the map and counts towards the task.
void FightTarget(Game& game, const DCSceneRule& rule) {
    const StFomalhautData* target = FindTarget(game, static_cast<u8>(rule.index));
    if (!target) return;
    Attributes attributes;
    AddAttributes(attributes, DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index)->monsterAttrs);
    if (!Fight(game, rule, {MonsterFighter(target->templateID, std::move(attributes))})) return;
    if (const DCSceneRuleEx* reward = RewardRow(game)) PayForTarget(game, reward->firstPassIncomes, target->star);
    RemoveTarget(game, target->number);
    CountDeed(game, TaskTargetType::FomalhautTask);
}

/// The targets still missing, paid off at the constant's price each; the rest leave the map.
void FinishMasterTask(Game& game, const C2SUpdateNumericalMsg&) {
    const DCTask* row = nullptr;
    ForEachTask(TaskType::Daily, TaskSubType::FomalhautTask, [&](const DCTask& each) {
        if (!row) row = &each;
    });
    if (!row) return;
    const u32 missing = Missing(game, *row);
    const OmbrixDataFunc price = PriceOf(ConstantType::FomalhautTaskPrice, missing);
    if (missing == 0 || price.empty() || !Pay(game, price, TriggerType::Buy)) return;
    CountDeed(game, TaskTargetType::FomalhautTask, missing);
    while (!game.role().player.fomalhautDatas.empty())
        RemoveTarget(game, game.role().player.fomalhautDatas.front().number);
}

/// What the rank held lists for a day, by mail: each new day, and on the day that the first rank is reached.
void PayRankWages(Game& game) {
    const u64 rank = game.role().GetNumerical(NumericalType::PlayerXianWei);
    const DCNumericalEx* row = rank != 0 ? GrowthRow(NumericalType::PlayerXianWei, 0, rank) : nullptr;
    if (!row || row->incomes.empty()) return;
    DeliverMail(game, 0, {.trigger = TriggerType::PlayerXianWei, .attachList = AmountsOf(row->incomes)});
}

/// The next rank, for its fight power, the rank's activity and its seals.
void RaiseRank(Game& game, const C2SUpdateNumericalMsg&) {
    const u64 rank = game.role().GetNumerical(NumericalType::PlayerXianWei);
    const DCNumericalEx* next = GrowthRow(NumericalType::PlayerXianWei, 0, rank + 1);
    if (!next || !CanPay(game.role(), next->needNumerical) || !CanPay(game.role(), next->needValues) ||
        !Pay(game, next->materials, TriggerType::NumericalUp)) {
        return;
    }
    game.SetNumerical(NumericalType::PlayerXianWei, 0, rank + 1, TriggerType::NumericalUp);
    RecordBest(game, TaskTargetType::PlayerXianWeiLevel, static_cast<u32>(rank + 1));
    game.SetNumerical(NumericalType::ClientUseUpdate, NumericalType::PlayerXianWei, 0);  // the rank's page redraws
    // The rank's achievements have no claim of their own: what they list comes by mail once they are reached.
    MailUnclaimedGoals(game, TaskSubType::PlayerXianWei, TriggerType::PlayerXianWeiTargat, TaskType::Achievement);
    // The first rank pays its day at once; a rank reached later in the day waits for the next.
    if (rank == 0) PayRankWages(game);
}

}  // namespace

void AddDailyExpAnswers(Answers& answers) {
    answers.OnBirth(CountNothingYet);
    answers.OnVeteran(SetUpVeteran);
    answers.OnSettle(EarnActivity);
    // The day's tasks earn their activity again, and the rank held pays its day.
    answers.OnNewDay([](Game& game) { game.role().State<EarnedActivity>().tasks.clear(); });
    answers.OnNewDay(PayRankWages);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::AkeyFinishPeaceTask, FinishPeaceTasks);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::AkeyFinishFomalhautTask, FinishMasterTask);
    answers.OnNumerical(NumericalType::PlayerXianWei, 0, RaiseRank);
    answers.On<C2SFomalhautDataStarMsg>(BuyFullStars);
    answers.OnSceneRule(SceneRuleType::FomalhautTask, FightTarget);
}

}  // namespace ombrix::sandbox
