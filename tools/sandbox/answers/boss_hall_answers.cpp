// The boss hall. The world and field bosses are caught at the moment the role first asks after them: some alive, one
// fallen and about to revive, a field boss held by another player. Personal bosses are swept once fought often
// enough; the treasure mountain's box takes time to unlock, or diamonds.

#include <algorithm>
#include <map>

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/scene_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u32 kPersonalFightsBeforeSweeps = 3;
constexpr u64 kHealth = 5'000'000;
constexpr u32 kMinute = 60;
constexpr u16 kKindsOfBox = 3;
constexpr u16 kStartingBox = 2;
constexpr u32 kBoxUnlockMinutes = 90;
constexpr u32 kNewBoxUnlockMinutes = 120;
constexpr u32 kShieldSeconds = 45;
constexpr u32 kWorldChallenges = 3;
constexpr u16 kTickets[]{21700, 21701, 21702};
constexpr u32 kVeteranTickets = 20;

u64 Misc(Game& game, MiscType type) {
    return game.role().GetNumerical(MiscNumerical, type);
}

/// What the server knows of the world and field bosses, from the first time the role asks.
struct BossHall {
    bool isSet = false;
    std::map<SceneRuleType, std::vector<StBossData>> bosses;
};

std::vector<StkillerData> KillersAt(u32 time) {
    std::vector<StkillerData> killers;
    u32 place = 0;
    for (const Person& person : People().first(3)) {
        killers.push_back({person.name, kHealth / (2 + place), time - kMinute * (3 - place)});
        ++place;
    }
    return killers;
}

StBossData BossOf(const DCSceneRule& rule) {
    return {.monsterID = rule.showMonster, .index = rule.index, .hp = kHealth, .maxHp = kHealth};
}

void SetUpBosses(Game& game) {
    BossHall& hall = game.role().State<BossHall>();
    if (hall.isSet) return;
    hall.isSet = true;
    const u32 now = game.now();
    for (const SceneRuleType type : {SceneRuleType::AllPeopleBoss, SceneRuleType::FieldBoss}) {
        for (u16 index = 1; const DCSceneRule* rule = DataConfigFactory::GetSceneRule(type, index); ++index) {
            hall.bosses[type].push_back(BossOf(*rule));
        }
    }
    // The first world boss is worn down, the second has fallen and comes back in a quarter of an hour.
    auto& world = hall.bosses[SceneRuleType::AllPeopleBoss];
    if (world.size() >= 2) {
        world[0].hp = kHealth * 3 / 5;
        world[0].attackerCount = 4;
        world[1].hp = 0;
        world[1].deadTime = now - 10 * kMinute;
        world[1].rebirth = now + 15 * kMinute;
        world[1].killers = KillersAt(world[1].deadTime);
        world[1].attackerCount = static_cast<u8>(world[1].killers.size());
    }
    // The first field boss is another player's for a little longer and flees within twenty minutes; the third has
    // fallen.
    auto& field = hall.bosses[SceneRuleType::FieldBoss];
    if (field.size() >= 3) {
        const Person& holder = People().front();
        field[0].hp = kHealth / 2;
        field[0].owerID = holder.id;
        field[0].owerDatas = {{holder.name, Game::kServerID, holder.sex, holder.job, holder.level, holder.fightPower}};
        field[0].shieldTime = now + kShieldSeconds;
        field[0].deadTime = now + 20 * kMinute;
        field[2].hp = 0;
        field[2].status = 1;
        field[2].rebirth = now + 30 * kMinute;
    }
    for (auto& [type, list] : hall.bosses) {
        for (StBossData& boss : list) {
            if (boss.rebirth == 0) boss.rebirth = now + 60 * kMinute;
        }
    }
}

void SendBosses(Game& game, const C2SBossDataMsg& request) {
    if (request.ruleType != SceneRuleType::AllPeopleBoss && request.ruleType != SceneRuleType::FieldBoss) return;
    SetUpBosses(game);
    game.Send(S2CBossDataMsg{request.ruleType, game.role().State<BossHall>().bosses[request.ruleType]});
}

void SendDamageRank(Game& game, const C2SSceneRankMsg& request) {
    if (request.ruleType != SceneRuleType::AllPeopleBoss && request.ruleType != SceneRuleType::FieldBoss) return;
    S2CSceneRankMsg ranking{.ruleType = request.ruleType, .index = request.ruleIndex};
    for (const Person& person : People().first(6)) {
        const auto place = static_cast<u16>(ranking.datas.size());
        ranking.datas.push_back({person.id, place, Game::kServerID, person.name, person.job, person.sex,
                                 u64{person.fightPower} * (8 - place)});
    }
    game.Send(ranking);
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    // The first personal boss is swept, the second fought, the third done for today.
    role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::PersonalBoss, 1), kPersonalFightsBeforeSweeps + 1);
    role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::PersonalBoss, 3), 2);
    role.SetNumerical(RuleEnterCount, RuleKey(SceneRuleType::PersonalBoss, 3), 2);
    role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::ExtremeBoss, 1), 1);
    role.SetNumerical(RuleEntered, RuleKey(SceneRuleType::XianShanXunBao, 1), 2);
    role.SetNumerical(MiscNumerical, MiscType::AllPeopleBossCount, kWorldChallenges);
    role.SetNumerical(MiscNumerical, MiscType::AllPeopleBossTime,
                      game.now() + GameConstant::GetValue<u32>(ConstantType::AllPeopleBossTime));
    role.SetNumerical(MiscNumerical, MiscType::XianShanBox, kStartingBox);
    role.SetNumerical(MiscNumerical, MiscType::XianShanBoxTime, game.now() + kBoxUnlockMinutes * kMinute);
    for (const u16 ticket : kTickets) GrantItem(game, ticket, kVeteranTickets);
}

/// A world boss fight takes a challenge; a fallen boss is revived first, for its price.
void ChallengeWorldBoss(Game& game, const DCSceneRule& rule) {
    SetUpBosses(game);
    auto& world = game.role().State<BossHall>().bosses[SceneRuleType::AllPeopleBoss];
    const auto boss = std::ranges::find(world, rule.index, &StBossData::index);
    if (boss == world.end() || Misc(game, MiscType::AllPeopleBossCount) == 0) return;
    if (boss->hp == 0) {
        const auto price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::AllPeopleBossRefreshMoney));
        if (!Pay(game, price, TriggerType::None)) return;
        game.AddNumerical(MiscNumerical, MiscType::AllPeopleBossRebirthCount, 1);
        *boss = BossOf(rule);
        boss->rebirth = game.now() + 60 * kMinute;
    }
    game.SetNumerical(MiscNumerical, MiscType::AllPeopleBossCount, Misc(game, MiscType::AllPeopleBossCount) - 1);
    if (Misc(game, MiscType::AllPeopleBossTime) == 0) {
        game.SetNumerical(MiscNumerical, MiscType::AllPeopleBossTime,
                          game.now() + GameConstant::GetValue<u32>(ConstantType::AllPeopleBossTime));
    }
    Challenge(game, rule);
}

void BuyWorldChallenge(Game& game, const C2SUpdateNumericalMsg&) {
    const DCVipEx* vip = DataConfigExtraFactory::GetVipEx(VIPLevel, game.role().player.vipLevel);
    const u32 allowed = vip ? vip->privileges.Get(PrivilegeType::AllPeopleBossBuyCount) : 0;
    if (Misc(game, MiscType::AllPeopleBossBuyCcount) >= allowed) return;
    const auto price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::AllPeopleBossCountMoney));
    if (!Pay(game, price, TriggerType::None)) return;
    game.AddNumerical(MiscNumerical, MiscType::AllPeopleBossBuyCcount, 1);
    game.AddNumerical(MiscNumerical, MiscType::AllPeopleBossCount,
                      GameConstant::GetValue<u32>(ConstantType::AllPeopleBossBuyCount));
}

/// A personal sweep takes every personal boss fought often enough that has fights left; others name their boss.
void Sweep(Game& game, const C2SRapidMsg& request) {
    const bool isPersonal = request.ruleType == SceneRuleType::PersonalBoss;
    if (!isPersonal && request.ruleType != SceneRuleType::ExtremeBoss &&
        request.ruleType != SceneRuleType::XianShanXunBao) {
        return;
    }
    bool swept = false;
    for (u16 index = 1; const DCSceneRule* rule = DataConfigFactory::GetSceneRule(request.ruleType, index); ++index) {
        if (!isPersonal && index != request.ruleIndex) continue;
        const DCSceneRuleEx& terms = *DataConfigExtraFactory::GetSceneRuleEx(rule->type, index);
        const u32 key = RuleKey(rule->type, index);
        const Role& role = game.role();
        const u64 total = rule->limitEnterCount + role.GetNumerical(RuleBuyCount, key);
        const u64 needed = isPersonal ? kPersonalFightsBeforeSweeps : 1;
        if (role.GetNumerical(RuleEnterCount, key) >= total || role.GetNumerical(RuleEntered, key) <= needed ||
            !CanPay(role, terms.needNumerical) || !Pay(game, terms.needMaterials, TriggerType::Rapid)) {
            continue;
        }
        Grant(game, terms.showDrops, TriggerType::Rapid);
        game.AddNumerical(RuleEnterCount, key, 1);
        swept = true;
    }
    // As every sweep that swept something, it ends with the notice on which the client lists what it brought.
    if (swept) game.Send(S2CTriggerNotifyMsg{TriggerType::Rapid, true});
}

/// The box: 0 opens the held one, 1 buys a new one, which waits for the player to take it or give it up.
void UseBox(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCDynamicEx* prices = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::XianShanXunBao, 0);
    const u64 held = Misc(game, MiscType::XianShanBox);
    if (request.value == 1) {
        if (!prices || !Pay(game, prices->secondCapitals, TriggerType::XianShanBox)) return;
        game.SetNumerical(MiscNumerical, MiscType::XianShanAcquared, held % kKindsOfBox + 1);
        return;
    }
    if (held == 0) return;
    const u64 end = Misc(game, MiscType::XianShanBoxTime);
    if (game.now() < end) {
        if (!prices) return;
        const u32 minutes = static_cast<u32>((end - game.now()) / kMinute);
        if (minutes != 0 && !Pay(game, prices->firstCapitals, TriggerType::XianShanBox, minutes)) return;
    }
    // What a box holds is the server's: its kind's row.
    if (const DCDynamicEx* contents = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::XianShanXunBao, held)) {
        Grant(game, contents->firstCapitals, TriggerType::XianShanBox);
    }
    game.SetNumerical(MiscNumerical, MiscType::XianShanBox, 0);
}

/// 0 takes the new box in place of the held one, 1 gives it up.
void ChooseBox(Game& game, const C2SUpdateNumericalMsg& request) {
    const u64 pending = Misc(game, MiscType::XianShanAcquared);
    if (pending == 0) return;
    if (request.value == 0) {
        game.SetNumerical(MiscNumerical, MiscType::XianShanBoxTime, game.now() + kNewBoxUnlockMinutes * kMinute);
        game.SetNumerical(MiscNumerical, MiscType::XianShanBox, pending);
    }
    game.SetNumerical(MiscNumerical, MiscType::XianShanAcquared, 0);
}

}  // namespace

void AddBossHallAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnNewDay(
        [](Game& game) { game.ResetNumerical(MiscNumerical, MiscType::AllPeopleBossCount, kWorldChallenges); });
    answers.On<C2SBossDataMsg>(SendBosses);
    answers.On<C2SSceneRankMsg>(SendDamageRank);
    answers.On<C2SRapidMsg>(Sweep);
    answers.OnSceneRule(SceneRuleType::AllPeopleBoss, ChallengeWorldBoss);
    answers.OnNumerical(ClientUseUpdate, ClientUseUpdateType::AllPeopleBossBuyCount, BuyWorldChallenge);
    answers.OnNumerical(MiscNumerical, MiscType::XianShanBox, UseBox);
    answers.OnNumerical(MiscNumerical, MiscType::XianShanAcquared, ChooseBox);
}

}  // namespace ombrix::sandbox
