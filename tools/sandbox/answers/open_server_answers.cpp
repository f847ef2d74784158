// The opening-server celebration: growth rewards, the growth rankings with their players, the discount shop, the
// recharge totals and streaks, the two beast challenges, the level, power and play goals and the group buys.

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/battle_rows.h"
#include "game/data/data_config_factory.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/task_enums.h"
#include "sandbox/answers.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {
namespace {

using enum DynTaskType;
using enum ActivityState;

constexpr u32 kRankedPlayers = 12;
constexpr u32 kLastWingStage = 10;
constexpr u32 kVeteranPassedStages = 3;
constexpr u32 kVeteranArenaPlace = 7;

StDynTaskData Row(DynTaskType type, u8 subtype, std::string desc, std::string targets, std::string rewards) {
    return {.type = type,
            .subtype = subtype,
            .targets = std::move(targets),
            .rewards = std::move(rewards),
            .desc = std::move(desc)};
}

StDynTaskData Header(DynTaskType type, std::string name, std::string desc = {}, std::string icon = {}) {
    return {.type = type, .subtype = 0, .name = std::move(name), .icon = std::move(icon), .desc = std::move(desc)};
}

/// A place of a growth ranking: its text, the condition, what it pays and its special reward.
StDynTaskData Tier(DynTaskType type, u8 subtype, std::string place, std::string condition, std::string rewards,
                   std::string special) {
    return {.type = type,
            .subtype = subtype,
            .rewards = std::move(rewards),
            .extraRewards = std::move(special),
            .icon = std::move(condition),
            .desc = std::move(place)};
}

/// A discounted item: the goods, the price, the former price and how often it can be bought.
StDynTaskData Discount(u8 subtype, std::string goods, std::string price, std::string formerPrice, u32 maxCount) {
    return {.type = DiscountMall,
            .subtype = subtype,
            .needCapitals = std::move(price),
            .rewards = std::move(goods),
            .maxCount = maxCount,
            .icon = std::move(formerPrice)};
}

std::vector<StDynTaskData> WingTiers() {
    return {
        Tier(WingRank, 1, "1st", "Wing level 5 or more", "$1|500;1005|3", "1024|1"),
        Tier(WingRank, 2, "2nd", "Wing level 4 or more", "$1|300;1005|2", "1023|1"),
        Tier(WingRank, 3, "3rd", "Wing level 4 or more", "$1|200;1005|1", "1023|1"),
        Tier(WingRank, 4, "4th-10th", "Wing level 3 or more", "$1|100;1004|3", "1022|1"),
        Tier(WingRank, 5, "4th-10th", "Wing level 3 or more", "$1|100;1004|3", "1022|1"),
        Tier(WingRank, 6, "11th-20th", "Wing level 2 or more", "$2|200;1004|2", "1021|1"),
    };
}

/// The group buys, a tier for each count of buyers, each paying more than the one before. A tier asks for a level
/// (1), then for a first recharge (84), and from the second tier on for a larger one too. The first tier decides
/// whether the tab shows.
std::vector<StDynTaskData> GroupBuys() {
    constexpr std::array kTiers{std::pair{FirstTuanGou10, 10}, std::pair{FirstTuanGou20, 20},
                                std::pair{FirstTuanGou60, 60}, std::pair{FirstTuanGou100, 100},
                                std::pair{FirstTuanGou200, 200}};
    std::vector<StDynTaskData> rows;
    for (size_t step = 0; step < kTiers.size(); ++step) {
        const auto [type, buyers] = kTiers[step];
        const std::string players = std::to_string(buyers) + " players recharge";
        const auto more = [step](int base, int by) { return std::to_string(base + by * static_cast<int>(step)); };
        rows.push_back(Header(type, "Group buy: " + std::to_string(buyers) + " buyers"));
        rows.push_back(Row(type, 1, players, "1|=1", "$2|" + more(200, 100) + ";" + more(1001, 1) + "|5"));
        rows.push_back(Row(type, 2, players + ", you too", "84|=1", "$1|" + more(100, 50) + ";1005|" + more(1, 1)));
        if (step > 0) rows.push_back(Row(type, 3, players + " 100", "84|=1", "$1|" + more(200, 50) + ";1024|1"));
    }
    return rows;
}

std::vector<OfferedActivity> Activities() {
    std::vector<OfferedActivity> rows = {
        // Growth rewards: the veteran's lines stand at level 3. Targets: 25 a growth level, named by its line.
        {Open, Header(OpenAdvanceReward, "Growth rewards")},
        {Open,
         [] {
             StDynTaskData row = Row(OpenAdvanceReward, 1, "Mount reaches level 3", "25|&21|@21|=3", "$2|100;1001|5");
             row.icon = "Your mount: level {0}";
             return row;
         }()},
        {Open, Row(OpenAdvanceReward, 2, "Mount reaches level 5", "25|&21|@21|=5", "$2|200;1002|5")},
        {Open, Row(OpenAdvanceReward, 3, "Mount reaches level 8", "25|&21|@21|=8", "$1|100;1005|2")},

        // The growth rankings take turns: the mount's has ended and the guardian's was never announced, so the
        // wings' is the one that runs; the magic circle's comes next.
        {Ended, Header(MountRank, "Mount ranking", "Your mount: level {0}")},
        {Ended, Tier(MountRank, 1, "1st", "Mount level 5 or more", "$1|500", "1024|1")},
        {Open, Tier(GuardingRank, 1, "1st", "Guardian level 5 or more", "$1|500", "1024|1")},
        {Open, Header(WingRank, "Wing ranking", "Your wings: level {0}", "Attack +5% for the champion")},
        {NotBegun, Header(FaZhenRank, "Halo ranking", "Your halo: level {0}")},

        // The discount shop: $1 diamonds; the former price is the `icon`.
        {Open, Header(DiscountMall, "Opening discounts")},
        {Open, Discount(1, "1005|1", "$1|80", "100", 2)},
        {Open, Discount(2, "1024|1", "$1|240", "400", 1)},
        {Open,
         [] {
             StDynTaskData row = Discount(3, "1023|2", "$1|300", "500", 1);
             row.needNumerical = "#3|10";
             row.desc = "From VIP {0}";
             return row;
         }()},
        {Open, Discount(4, "1001|10", "$2|50", "", 5)},

        // Recharge totals (5 counts recharge points) and the days with a recharge (68).
        {Open, Header(AddUpCharge, "Opening recharge")},
        {Open, Row(AddUpCharge, 1, "Recharge 60 in all", "5|=6000", "$1|60;1001|10")},
        {Open, Row(AddUpCharge, 2, "Recharge 300 in all", "5|=30000", "$1|300;1005|2")},
        {Open, Row(AddUpCharge, 3, "Recharge 1000 in all", "5|=100000", "$1|1000;1024|1")},
        {Open, Header(ContinuousCharge, "Recharge streak")},
        {Open, Row(ContinuousCharge, 1, "Recharge on 3 days ", "68|=3", "$2|300;1002|10")},
        {Open, Row(ContinuousCharge, 2, "Recharge on 7 days ", "68|=7", "$1|200;1005|3")},

        // Level (1), power (7) and a play goal by arena place (14).
        {EndingSoon, Header(AllPeopleLevel, "Everyone levels up")},
        {EndingSoon, Row(AllPeopleLevel, 1, "Reach level 100", "1|=100", "$0|200000;1001|10")},
        {EndingSoon, Row(AllPeopleLevel, 2, "Reach level 150", "1|=150", "$1|100")},
        {Open, Header(PowerTarget, "Power goals")},
        {Open, Row(PowerTarget, 1, "Reach 10,000 power", "7|=10000", "$0|100000")},
        {Open, Row(PowerTarget, 2, "Reach 5,000,000 power", "7|=5000000", "$1|300")},
        {Open, Header(PlayMethodTarget, "Arena goals")},
        {Open,
         [] {
             StDynTaskData row = Row(PlayMethodTarget, 1, "Top 10 in the arena", "14|=10", "$1|100");
             row.icon = "Best arena place: {0}";
             return row;
         }()},
        {Open, Row(PlayMethodTarget, 2, "Top 20 in the arena", "14|=20", "$1|50")},

        // The beast challenges: `desc` the reward of each stage, `icon` the big gift, `mailContent` the beast.
        {Open,
         [] {
             StDynTaskData event =
                 Header(ChiYanMo, "Fire Ape challenge",
                        "1001|5;1002|5;1003|5;1004|5;1005|2;1011|5;1012|5;1013|5;1014|5;1024|1", "1024|2");
             event.mailContent = "1500";
             event.needNumerical = "#1|50";
             return event;
         }()},
        {Open,
         [] {
             StDynTaskData event =
                 Header(JinChiDaPeng, "Golden Roc challenge",
                        "1011|5;1012|5;1013|5;1014|5;1005|2;1001|5;1002|5;1003|5;1004|5;1023|1", "1023|2");
             event.mailContent = "1501";
             return event;
         }()},
    };
    for (StDynTaskData& tier : WingTiers()) rows.push_back({Open, std::move(tier)});
    for (StDynTaskData& row : GroupBuys()) rows.push_back({Open, std::move(row)});
    return rows;
}

/// The players of the wing ranking by the power of their wings, the role's own as its numericals have it, each with the
/// wing of their stage.
std::vector<StRankListData> WingRanking(Game& game) {
    struct Ranked {
        Person person;
        u32 power = 0;
    };
    std::vector<Ranked> ranked;
    for (const Person& person : People()) ranked.push_back({person, LinePower(person, NumericalType::WingLevel)});
    ranked.push_back({PersonOf(game.role()), LinePower(game.role(), NumericalType::WingLevel)});
    std::ranges::stable_sort(ranked, std::greater{}, &Ranked::power);
    std::vector<StRankListData> rows;
    for (const auto& [person, power] : ranked) {
        if (rows.size() == kRankedPlayers) break;
        const auto index = static_cast<u32>(rows.size());
        const u32 stage = std::min(person.level / 15u + 1, kLastWingStage);
        // Power, level, VIP, a spare, job, sex, the wing's stage, its look (0: by its stage) and a spare.
        rows.push_back(
            {person.id,
             Game::kServerID,
             index,
             person.name,
             {person.troopsName},
             {power, person.level, person.vipLevel, 0, ToNumber(person.job), ToNumber(person.sex), stage, 0, 0}});
    }
    return rows;
}

bool IsPassed(Game& game, SceneRuleType type, u32 stage) {
    return game.role().GetNumerical(NumericalType::RuleEntered, RuleKey(type, stage)) != 0;
}

/// A beast stage is fought only once the stage before it is behind the role, as the page offers it. The first pass of
/// the last stage pays the big gift that the page shows, the first entry of the challenge's `icon`.
void ChallengeBeast(Game& game, const DCSceneRule& rule) {
    if (rule.index > 1 && !IsPassed(game, rule.type, rule.index - 1)) return;
    const bool isFirstPass = !IsPassed(game, rule.type, rule.index);
    if (!Challenge(game, rule) || !isFirstPass || DataConfigFactory::GetSceneRule(rule.type, rule.index + 1)) return;

    const DynTaskType challenge = rule.type == SceneRuleType::ChiYanMoCopymap ? ChiYanMo : JinChiDaPeng;
    const StDynTaskData* offer = FindOffer(game, challenge, 0);
    if (!offer) return;
    const OmbrixDataFunc gift = OmbrixDataFunc::FromText(offer->icon);
    if (const ConfigCapital* first = gift.GetCapital()) GiveAmount(game, AmountOf(*first), TriggerType::PassCopymap);
}

}  // namespace

void AddOpenServerAnswers(Answers& answers) {
    OfferActivities(answers, Activities());
    answers.OnSceneRule(SceneRuleType::ChiYanMoCopymap, ChallengeBeast);
    answers.OnSceneRule(SceneRuleType::JinChiDaPengCopymap, ChallengeBeast);
    answers.OnBirth([](Game& game) { SetActivityRanking(game, WingRank, 1, WingRanking); });
    answers.OnVeteran([](Game& game) {
        RecordBest(game, TaskTargetType::RankList, kVeteranArenaPlace);
        for (u32 stage = 1; stage <= kVeteranPassedStages; ++stage)
            game.role().SetNumerical(NumericalType::RuleEntered, RuleKey(SceneRuleType::ChiYanMoCopymap, stage), 1);
    });
}

}  // namespace ombrix::sandbox
