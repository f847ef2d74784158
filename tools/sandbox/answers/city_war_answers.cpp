// The cross-server city war in the early evening. When its half hour begins, every role past the first stages is
// called to it by a notice; one that comes fights in the realm of five cities for the Heaven camp. Earth holds the
// capital, the Abyss a town, Heaven two towns (one of them full) and one town is free. A free city, or one of the own
// camp with room, is occupied at once; the city of another camp is attacked, and each won attack takes a quarter of
// its walls, the last one setting it free. Every minute a city pays its camp, and its holders, war score. At the end
// the role's camp learns its place and the rewards come by mail.

#include <algorithm>
#include <array>

#include "engine/time/timer_group.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/campaign_messages.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/scene_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/mailbox.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using M = MiscType;

constexpr SceneRuleType kWar = SceneRuleType::CrossZhengBa;
constexpr u16 kRealm = 1;
constexpr size_t kCities = 5;
constexpr u8 kNoCity = 5;
constexpr size_t kMaxHolders = 3;
constexpr u8 kHeaven = 1;
constexpr u8 kEarth = 2;
constexpr u8 kAbyss = 3;
constexpr size_t kCamps = 3;
constexpr u32 kCityUnit = 7400;  // plus the city's number
constexpr u32 kFirstFighterUnit = 7410;
constexpr u64 kWalls = 1'000'000;
constexpr u32 kBlowShare = 4;  // an attack takes this share of the walls
constexpr u32 kFirstMail = 1741;
constexpr Subtype kFuryBuff = 20;
constexpr u32 kFuryLevel = 2;

/// The cities' places on the realm's map, by number.
constexpr std::array<Vec2, kCities> kCityPlaces{{{1230, 735}, {570, 1065}, {1890, 1065}, {1250, 1980}, {640, 620}}};

struct City {
    u8 camp = 0;
    std::vector<StPlayerHeadData> holders;
    u64 hp = kWalls;
    std::vector<StCrossBattleRecord> records;
};

/// The war as the role finds it.
struct CityWar {
    bool called = false;  // in this half hour
    bool ended = false;
    std::array<City, kCities> cities;
    std::array<u16, kCamps + 1> scores{0, 120, 150, 80};  // by camp
    u32 paidUpTo = 0;  // the last minute that has paid
};

CityWar& WarOf(Game& game) {
    return game.role().State<CityWar>();
}

const DCSceneRuleEx* Terms() {
    return DataConfigExtraFactory::GetSceneRuleEx(kWar, kRealm);
}

bool IsOpen(Game& game) {
    const DCSceneRuleEx* terms = Terms();
    return terms && terms->limitTime->Contain(game.now());
}

u64 Misc(Game& game, MiscType type) {
    return game.role().GetNumerical(NumericalType::MiscNumerical, type);
}

u8 OwnCamp(Game& game) {
    return static_cast<u8>(Misc(game, M::CrossBattleCamp));
}

StPlayerHeadData HeadOf(const Person& person) {
    return {.name = person.name, .serverID = Game::kServerID, .sex = person.sex, .job = person.job,
            .level = person.level, .fightPower = person.fightPower};
}

u16 CityMonster(size_t city) {
    const auto& rows = DataConfigFactory::GetAllMonster();
    size_t seen = 0;
    for (const DCMonster* row : rows) {
        if (row->type == MonsterType::City && seen++ == city) return static_cast<u16>(row->id);
    }
    return 0;
}

u32 PerMinute(size_t city) {
    const DCDynamic* scores = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::CrossBattleRewardDatas), 1);
    if (!scores) return 0;
    return city == 0 ? scores->maxValue : scores->minValue;
}

u8 Percent(const City& city) {
    return static_cast<u8>(city.hp * 100 / kWalls);
}

void SendCities(Game& game) {
    S2CSyncCrossBattleCityInfoMsg list;
    for (u8 number = 0; number < kCities; ++number) {
        list.datas.push_back({number, Percent(WarOf(game).cities[number]), WarOf(game).cities[number].camp});
    }
    game.Send(std::move(list));
}

void SendScores(Game& game) {
    S2CSyncCampScoreMsg scores;
    for (u8 camp = 1; camp <= kCamps; ++camp) scores.datas.push_back({camp, WarOf(game).scores[camp]});
    game.Send(std::move(scores));
}

void SendHolders(Game& game, u8 number) {
    const City& city = WarOf(game).cities[number];
    game.Send(S2CUpdateOccupyPlayerMsg{number, city.hp, kWalls, city.holders});
}

/// The realm as the war stands when the role arrives.
void SetUpRealm(CityWar& war) {
    const auto people = People();
    const auto holders = [&](size_t from, size_t count) {
        std::vector<StPlayerHeadData> heads;
        for (size_t index = from; index < from + count && index < people.size(); ++index) heads.push_back(HeadOf(people[index]));
        return heads;
    };
    war.cities[0] = {kEarth, holders(0, 2), kWalls * 3 / 5,
                     {{.camp = kHeaven, .attackerName = {people[3].name, people[4].name}, .rounds = 4, .damage = 400'000}}};
    war.cities[1] = {kAbyss, holders(2, 1), kWalls, {}};
    war.cities[2] = {};
    war.cities[3] = {kHeaven, holders(3, 3), kWalls, {}};
    war.cities[4] = {kHeaven, holders(6, 1), kWalls * 4 / 5, {}};
}

/// The others of the realm who are about: one of each camp.
void AddFighters(Game& game) {
    const auto people = People();
    for (u8 camp = 1; camp <= kCamps && camp < people.size(); ++camp) {
        const Person& person = people[people.size() - camp];
        game.Send(S2CAddPlayerMsg{{.id = person.id,
                                   .battleUnitID = kFirstFighterUnit + camp,
                                   .serverID = Game::kServerID,
                                   .name = person.name,
                                   .job = person.job,
                                   .sex = person.sex,
                                   .fightPower = person.fightPower,
                                   .pos = {static_cast<float>(900 + camp * 200), 1500},
                                   .dir = DirectionType::LeftUp,
                                   .camp = camp,
                                   .curHp = 10000}});
    }
}

/// The realm's cities and the others about, for a role that enters it.
void ShowRealm(Game& game, const DCSceneRule& rule) {
    CityWar& war = WarOf(game);
    SendCities(game);
    EnterScene(game, rule);
    for (u8 number = 0; number < kCities; ++number) {
        const u16 monster = CityMonster(number);
        if (monster == 0) continue;
        game.Send(S2CAddMonsterMsg{{.id = kCityUnit + number,
                                    .battleUnitID = kCityUnit + number,
                                    .templateID = monster,
                                    .hp = war.cities[number].hp,
                                    .x = static_cast<u16>(kCityPlaces[number].x),
                                    .y = static_cast<u16>(kCityPlaces[number].y),
                                    .dir = DirectionType::LeftDown,
                                    .maxHp = kWalls}});
    }
    AddFighters(game);
}

/// The half hour calls the role to war with a notice; it comes when it chooses. The first entry of a half hour
/// finds the war as it stands and the role in the Heaven camp; coming back finds it as the role left it.
void Enter(Game& game, const DCSceneRule& rule) {
    CityWar& war = WarOf(game);
    if (rule.index != kRealm || !IsOpen(game) || !CanPay(game.role(), Terms()->needNumerical)) return;
    // A war that has ended belongs to an earlier day.
    if (!war.called || war.ended) {
        war = {.called = true};
        war.paidUpTo = game.now() / 60;
        SetUpRealm(war);
        game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleCamp, kHeaven);
        game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleScore, 0);
        game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleOccupyTime, 0);
        game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleOccupyNumber, kNoCity);
        // Heaven has lost cities before: its fury has grown.
        game.SetNumerical(NumericalType::RuleSceneBuff, kFuryBuff, kFuryLevel);
    }
    ShowRealm(game, rule);
}

void SendCity(Game& game, const C2SUpdateNumericalMsg& request) {
    const u8 held = static_cast<u8>(Misc(game, M::CrossBattleOccupyNumber));
    // The own city's button asks for 0: the server answers with the city that the role holds.
    const u8 number = request.value == 0 && held < kNoCity ? held : static_cast<u8>(request.value);
    if (!WarOf(game).called || number >= kCities) return;
    const City& city = WarOf(game).cities[number];
    game.Send(S2CSyncOccupyInfoMsg{number, city.camp, city.holders, city.records, city.hp, kWalls});
}

void Leave(Game& game) {
    const u8 held = static_cast<u8>(Misc(game, M::CrossBattleOccupyNumber));
    if (held >= kCities) return;
    City& city = WarOf(game).cities[held];
    std::erase_if(city.holders, [&](const StPlayerHeadData& head) { return head.name == game.role().player.name; });
    if (city.holders.empty()) city.camp = 0;
    game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleOccupyNumber, kNoCity);
    game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleOccupyTime, 0);
    SendHolders(game, held);
}

void Attack(Game& game, u8 number) {
    City& city = WarOf(game).cities[number];
    const u16 monster = CityMonster(number);
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(kWar, kRealm);
    const DCMonsterEx* guards = DataConfigExtraFactory::GetMonsterEx(monster);
    if (monster == 0 || !rule || !guards) return;
    Attributes defence;
    AddAttributes(defence, guards->attributes);
    if (!Fight(game, *rule, {MonsterFighter(monster, defence)})) return;

    const u64 blow = std::min(city.hp, kWalls / kBlowShare);
    city.hp -= blow;
    const StCrossBattleRecord record{.camp = OwnCamp(game), .attackerName = {game.role().player.name}, .rounds = 3,
                                     .damage = blow, .time = game.now()};
    city.records.push_back(record);
    game.Send(S2CAddOccupyRecordMsg{number, city.hp, kWalls, record});
    if (city.hp == 0) {
        // The walls are down: the city is free again.
        city = {};
        SendHolders(game, number);
    }
}

void Occupy(Game& game, const C2SUpdateNumericalMsg& request) {
    CityWar& war = WarOf(game);
    if (!war.called || war.ended) return;
    if (request.value == kNoCity) {
        Leave(game);
        return SendCities(game);
    }
    if (request.value >= kCities) return;
    const auto number = static_cast<u8>(request.value);
    City& city = war.cities[number];
    const u8 own = OwnCamp(game);
    if (city.camp != 0 && city.camp != own) {
        Attack(game, number);
        return SendCities(game);
    }
    if (city.holders.size() >= kMaxHolders || Misc(game, M::CrossBattleOccupyNumber) == number) return;
    Leave(game);
    city.camp = own;
    city.holders.push_back(HeadOf(PersonOf(game.role())));
    game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleOccupyTime, game.now());
    game.SetNumerical(NumericalType::MiscNumerical, M::CrossBattleOccupyNumber, number);
    SendHolders(game, number);
    SendCities(game);
}

void SendRanking(Game& game, const C2SSceneRankMsg& request) {
    if (request.ruleType != kWar || !WarOf(game).called) return;
    SendScores(game);
    const Person self = PersonOf(game.role());
    game.Send(S2CSceneRankMsg{.ruleType = kWar,
                              .index = request.ruleIndex,
                              .selfData = {self.id, 0, Game::kServerID, self.name, self.job, self.sex,
                                           Misc(game, M::CrossBattleScore)}});
}

/// Each whole minute the cities pay their camps, and the role for the city that it holds.
void PayCities(Game& game) {
    CityWar& war = WarOf(game);
    if (!war.called || war.ended || game.now() / 60 <= war.paidUpTo) return;
    war.paidUpTo = game.now() / 60;
    for (size_t number = 0; number < kCities; ++number) {
        if (war.cities[number].camp != 0) war.scores[war.cities[number].camp] += static_cast<u16>(PerMinute(number));
    }
    const u8 held = static_cast<u8>(Misc(game, M::CrossBattleOccupyNumber));
    if (held < kCities) {
        game.AddNumerical(NumericalType::MiscNumerical, M::CrossBattleScore, PerMinute(held));
        CountDeed(game, TaskTargetType::CrossBattleScore, PerMinute(held));
    }
    SendScores(game);
}

/// When the half hour is over, the camps' places and the rewards.
void EndWar(Game& game) {
    CityWar& war = WarOf(game);
    if (!war.called || war.ended || IsOpen(game)) return;
    war.ended = true;
    std::array<u8, kCamps> camps{kHeaven, kEarth, kAbyss};
    std::ranges::stable_sort(camps, std::greater{}, [&](u8 camp) { return war.scores[camp]; });
    const auto place = static_cast<u8>(std::ranges::find(camps, OwnCamp(game)) - camps.begin() + 1);
    // For taking part, what the war's presentation lists; for the camp's place, the band of the ranking rewards that
    // the day's activities show for the war.
    DeliverMail(
        game, 0,
        {.mailID = kFirstMail, .trigger = TriggerType::CrossBossJoin, .attachList = AmountsOf(Terms()->showDrops)});
    if (const DCDynamicEx* band = DynamicRow(DynamicDataType::CrossBossRankReward, place - 1u)) {
        DeliverMail(game, 0,
                    {.mailID = kFirstMail + 1,
                     .trigger = TriggerType::CrossBossRank,
                     .value = place - 1u,
                     .attachList = AmountsOf(band->firstCapitals)});
    }
    game.Send(S2CCrossBattleResultMsg{.winCamp = camps.front(), .rankIdx = place});
}

}  // namespace

void AddCityWarAnswers(Answers& answers) {
    answers.OnSceneRule(kWar, Enter);
    answers.OnUpdate(PayCities);
    answers.OnUpdate(EndWar);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::QueryCityInfo, SendCity);
    answers.OnNumerical(NumericalType::MiscNumerical, M::CrossBattleOccupyNumber, Occupy);
    answers.On<C2SSceneRankMsg>(SendRanking);
}

}  // namespace ombrix::sandbox
