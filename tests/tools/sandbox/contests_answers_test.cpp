// The sandbox's contests and timed events, played by requests against the sample game's veteran.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/view/ui/game_helper.h"
#include "engine/time/ombrix_time.h"
#include "host/system/environment.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using M = MiscType;

// Friday night, the sign-up's last minutes; the draw is made at midnight and the grounds open at 20:00.
constexpr u32 kFridayNight = 1768003080;
constexpr u32 kSaturday = 1768003200;
constexpr u32 kSaturdayMorning = kSaturday + 10 * 3600;
constexpr u32 kSaturdayRounds = kSaturday + 20 * 3600;
constexpr u32 kSundayRounds = kSaturdayRounds + 24 * 3600;

using Capital = std::tuple<CapitalType, u8, u16, u32>;

std::vector<Capital> Listed(const std::vector<StCapitalData>& list) {
    std::vector<Capital> capitals;
    for (const StCapitalData& one : list) capitals.emplace_back(one.type, one.subType, one.id, one.count);
    return capitals;
}

std::vector<Capital> Attached(const OmbrixDataFunc& list) {
    return Listed(AmountsOf(list));
}

class ContestsAnswersTest : public VeteranGameTest {
protected:
    /// The messages of one kind that have been sent and not yet taken; the others wait for their own call until the
    /// game is logged in afresh.
    template <class Message>
    std::vector<Message> Take() {
        for (Frame& frame : _game->TakeOutgoing()) _waiting.push_back(std::move(frame));
        std::vector<Message> messages;
        std::erase_if(_waiting, [&](const Frame& frame) {
            ByteArray body(Frame{frame});
            OmbrixNetHeader header;
            header.Read(body);
            if (header.key() != Message::kKey) return false;
            messages.push_back(ReadMessage<Message>(body));
            return true;
        });
        return messages;
    }

    /// The device's clock follows the sandbox's, on the sandbox's time of day, since the hours of the tables are read
    /// against it.
    void UseClock(u32 start) {
        sys::Environment::SetUtcOffsetSeconds(0);
        sys::Environment::UseVirtualTime(i64{start} * 1000);
        OmbrixTime::SetServerTime(0);
        VeteranGameTest::UseClock(start);
        _waiting.clear();
    }

    std::vector<Frame> _waiting;

    u64 Misc(M type) { return role().GetNumerical(NumericalType::MiscNumerical, type); }

    /// Lets the clock run to `time` and the sandbox look at it.
    void RunTo(u32 time) {
        _now = time;
        sys::Environment::UseVirtualTime(i64{time} * 1000);
        OmbrixTime::SetServerTime(0);
        _game->Update();
    }

    /// The mails delivered since the last call, as (trigger, value, attachments).
    std::vector<StMailData> Mails() {
        std::vector<StMailData> mails;
        for (const S2CAddMailMsg& message : Take<S2CAddMailMsg>()) {
            mails.insert(mails.end(), message.mails.begin(), message.mails.end());
        }
        return mails;
    }
};

const DCDynamicEx* Row(DynamicDataType type, u16 subtype) {
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(ToNumber(type), subtype);
    EXPECT_NE(row, nullptr) << ToNumber(type) << " " << subtype;
    return row;
}

std::vector<Capital> Joined(std::initializer_list<const OmbrixDataFunc*> lists) {
    std::vector<Capital> all;
    for (const OmbrixDataFunc* list : lists) std::ranges::copy(Attached(*list), std::back_inserter(all));
    return all;
}

TEST_F(ContestsAnswersTest, TheEntrantsSeatShowsItsFiguresOfNowAndAPairingFoughtStaysAsItWentAndCanBeWatched) {
    UseClock(kFridayNight);
    Ask(C2SUpdateNumericalMsg{NumericalType::MiscNumerical, ToNumber(M::XianDaoHuiSignUp), 1});
    RunTo(kSaturday + 60);
    const auto seatOf = [](const S2CMatchPlanDataMsg& bracket) { return bracket.datas.at(7).twoPlayer; };
    const auto draw = Take<S2CMatchPlanDataMsg>();
    ASSERT_EQ(draw.size(), 1u);
    EXPECT_EQ(seatOf(draw[0]).level, role().player.level);
    EXPECT_EQ(seatOf(draw[0]).fightPower, role().GetNumerical(NumericalType::FightPower));

    // Weak when its pairing is fought (the last of Saturday's, at 20:48), it loses; grown strong after, its seat
    // shows the new power at once, and the pairing stays lost.
    role().SetNumerical(NumericalType::FightPower, 0, 1);
    RunTo(kSaturdayRounds + 48 * 60 + 30);
    Take<S2CMatchPlanDataMsg>();
    role().SetNumerical(NumericalType::FightPower, 0, 5'000'000);
    RunTo(kSaturdayRounds + 50 * 60);
    const auto grown = Take<S2CMatchPlanDataMsg>();
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(seatOf(grown[0]).fightPower, 5'000'000u);
    EXPECT_TRUE(grown[0].datas.at(7).hasBattle);
    EXPECT_TRUE(grown[0].datas.at(7).oneWin);
    EXPECT_FALSE(grown[0].inTheRace);

    // Each round can be watched again: the pairing's two players, the round's winner standing at the end (the first
    // and last rounds the pairing's winner's, the second its loser's); a pairing still to fight plays nothing.
    const std::string first = grown[0].datas.at(7).onePlayer.name;
    for (const auto& [round, leftStands] : {std::pair{0, true}, {1, false}, {2, true}}) {
        SCOPED_TRACE(round);
        Ask(C2SSceneRuleEnterMsg{SceneRuleType::BattleRecord, static_cast<u16>(8 << 8 | round)});
        const auto battle = Take<S2CEnterBattleMsg>();
        ASSERT_EQ(battle.size(), 1u);
        ASSERT_EQ(battle[0].attackerDatas.size(), 1u);
        EXPECT_EQ(battle[0].attackerDatas[0].name, first);
        EXPECT_EQ(battle[0].defenderDatas.at(0).name, role().player.name);
        std::map<u8, u64> health{{1, battle[0].attackerDatas[0].curHp}, {2, battle[0].defenderDatas[0].curHp}};
        const auto rounds = Take<S2CSyncRoundDataMsg>();
        ASSERT_EQ(rounds.size(), 1u);
        for (const StBattleRoundsData& played : rounds[0].datas) {
            for (const StAttack& attack : played.datas) {
                for (const StAttackData& hit : attack.datas) health[hit.targetID] = hit.curHp;
            }
        }
        EXPECT_EQ(health[1] > 0, leftStands);
        EXPECT_EQ(health[2] > 0, !leftStands);
    }
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::BattleRecord, static_cast<u16>(9 << 8)});
    EXPECT_TRUE(Take<S2CEnterBattleMsg>().empty());
}

TEST_F(ContestsAnswersTest, AWeekendOfTheTournamentPaysTheEntrantAndTheBettorWhatTheRewardWindowsList) {
    // A weak entrant falls in the round of sixteen; a strong one wins every round. Each is paid its qualifying band at
    // the draw, the grounds' rewards with its first pairing and its place's row with its last; a bet on the stronger
    // side is paid the stake's winnings once fought, one on the weaker its consolation.
    const DCSceneRuleEx* grounds = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::XianDaoHui, 1);
    ASSERT_NE(grounds, nullptr);
    const auto place = [](u16 subtype) { return &Row(DynamicDataType::XianDaoHuiReward, subtype)->firstCapitals; };
    const struct {
        const char* who;
        u64 power;
        std::vector<std::pair<TriggerType, u32>> bouts;  // their mails, with the round
        u16 placeRow;
    } entrants[] = {
        {"a weak entrant", 1, {{TriggerType::XianDaoHuiFail, 0}}, 5},
        {"the champion", 5'000'000,
         {{TriggerType::XianDaoHuiSucceed, 0}, {TriggerType::XianDaoHuiSucceed, 1}, {TriggerType::XianDaoHuiSucceed, 2},
          {TriggerType::XianDaoHuiSucceed, 3}},
         1},
    };
    for (const auto& [who, power, bouts, placeRow] : entrants) {
        SCOPED_TRACE(who);
        UseClock(kFridayNight);
        Ask(C2SUpdateNumericalMsg{NumericalType::MiscNumerical, ToNumber(M::XianDaoHuiSignUp), 1});
        ASSERT_EQ(Misc(M::XianDaoHuiSignUp), 1u);

        RunTo(kSaturday + 60);
        const auto draw = Take<S2CMatchPlanDataMsg>();
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_TRUE(draw[0].inTheRace);
        ASSERT_EQ(draw[0].datas.size(), 8u);
        EXPECT_EQ(draw[0].datas.back().twoPlayer.name, role().player.name);
        const std::vector<StMailData> qualifying = Mails();
        ASSERT_EQ(qualifying.size(), 1u);
        EXPECT_EQ(qualifying[0].trigger, TriggerType::XianDaoHuiScoreReward);
        EXPECT_EQ(qualifying[0].value, 16u);
        EXPECT_EQ(Listed(qualifying[0].attachList), Attached(Row(DynamicDataType::XianDaoHuiScoreReward, 4)->firstCapitals));

        // Lian has more power than Bao: a bet on the first of the first pairing wins, one on the second of the
        // second pairing (Shen against Yue) loses.
        Ask(C2SBetOnMsg{SceneRuleType::XianDaoHui, 1, true, 1});
        Ask(C2SBetOnMsg{SceneRuleType::XianDaoHui, 2, false, 3});
        EXPECT_EQ(Take<S2CUpdateBetOnMsg>().size(), 2u);
        // The entrant's pairings go by the power it has when they are fought, and its seat shows that power.
        role().SetNumerical(NumericalType::FightPower, 0, power);

        // Each change of the bracket is told: a round is drawn once the one before it is over.
        std::vector<StMailData> mails;
        std::vector<S2CMatchPlanDataMsg> told;
        for (const u32 evening : {kSaturdayRounds, kSundayRounds}) {
            if (evening == kSundayRounds) {
                // Midnight has set the hero's power back to what its growth gives, which the bracket shows; the
                // entrant fights on with its own.
                RunTo(evening - 120);
                role().SetNumerical(NumericalType::FightPower, 0, power);
                RunTo(evening - 60);
                std::ranges::move(Mails(), std::back_inserter(mails));
                Take<S2CMatchPlanDataMsg>();
            }
            for (u32 minute = 0; minute <= 60; ++minute) {
                RunTo(evening + minute * 60);
                std::ranges::move(Mails(), std::back_inserter(mails));
                std::ranges::move(Take<S2CMatchPlanDataMsg>(), std::back_inserter(told));
            }
        }
        ASSERT_EQ(told.size(), 16u) << "one for the entrant's new power, then one for each pairing fought";
        std::vector<size_t> drawn;
        for (const S2CMatchPlanDataMsg& bracket : told) {
            if (drawn.empty() || drawn.back() != bracket.datas.size()) drawn.push_back(bracket.datas.size());
        }
        EXPECT_THAT(drawn, testing::ElementsAre(8, 12, 14, 15, 16));
        EXPECT_FALSE(told.back().inTheRace);

        std::vector<std::pair<TriggerType, u32>> fought;
        for (const StMailData& mail : mails) {
            if (mail.trigger != TriggerType::BetOn) fought.emplace_back(mail.trigger, mail.value);
        }
        EXPECT_EQ(fought, bouts);
        const auto first = std::ranges::find_if(mails, [](const StMailData& mail) { return mail.trigger != TriggerType::BetOn; });
        const auto last = std::ranges::find_if(mails.rbegin(), mails.rend(),
                                               [](const StMailData& mail) { return mail.trigger != TriggerType::BetOn; });
        ASSERT_NE(first, mails.end());
        if (bouts.size() == 1) {
            EXPECT_EQ(Listed(first->attachList), Joined({&grounds->showDrops, place(placeRow)}));
        } else {
            EXPECT_EQ(Listed(first->attachList), Attached(grounds->showDrops));
            EXPECT_EQ(Listed(last->attachList), Attached(*place(placeRow)));
        }

        std::vector<StMailData> bets;
        std::ranges::copy_if(mails, std::back_inserter(bets), [](const StMailData& mail) { return mail.trigger == TriggerType::BetOn; });
        ASSERT_EQ(bets.size(), 2u);
        EXPECT_EQ(bets[0].value, 1u);
        EXPECT_EQ(Listed(bets[0].attachList), Attached(Row(DynamicDataType{70}, 1)->firstCapitals));
        EXPECT_EQ(bets[1].value, 0u);
        EXPECT_EQ(Listed(bets[1].attachList), Attached(Row(DynamicDataType{70}, 3)->secondCapitals));

        // The attachments arrive when taken.
        const u64 bound = role().GetMoney(MoneyType::BindDiamond);
        Ask(C2SMailOperateMsg{MailOperateType::GetAttachList, bets[0].mailID});
        EXPECT_EQ(role().GetMoney(MoneyType::BindDiamond), bound + bets[0].attachList[0].count);
    }
}

TEST_F(ContestsAnswersTest, ABetIsTakenOnlyOnAPairingStillToBeFoughtAndOnlyOnce) {
    const auto bet = [this](u8 pairing) {
        Ask(C2SBetOnMsg{SceneRuleType::XianDaoHui, pairing, true, 1});
        return Take<S2CUpdateBetOnMsg>().size();
    };
    const DCDynamic* stake = DataConfigFactory::GetDynamic(DynamicDataType{70}, 1);
    ASSERT_NE(stake, nullptr);
    UseClock(kFridayNight);
    const u64 bound = role().GetMoney(MoneyType::BindDiamond);
    EXPECT_EQ(bet(1), 0u) << "last week's bracket is over";
    RunTo(kSaturdayRounds + 7 * 60);
    EXPECT_EQ(bet(1), 0u) << "fought at 20:06";
    EXPECT_EQ(bet(2), 1u);
    EXPECT_EQ(bet(2), 0u) << "a second bet on one pairing";
    EXPECT_EQ(bet(9), 0u) << "the quarter-finals are not drawn yet";
    EXPECT_EQ(role().GetMoney(MoneyType::BindDiamond), bound - stake->dataValue);
}

TEST_F(ContestsAnswersTest, NoHolderOfTheArenaLadderSharesANameWithAnother) {
    // A name seen at two places reads as one opponent who has climbed without a fight.
    Ask(C2SRankListMsg{RankListArea::Server, RankListType::Arena, 0, 20});
    const auto pages = Take<S2CRankListMsg>();
    ASSERT_EQ(pages.size(), 1u);
    std::set<std::string> names;
    for (const StRankListData& place : pages[0].rankList) {
        EXPECT_TRUE(names.insert(place.name).second) << place.name << " at place " << place.index + 1;
    }
    EXPECT_EQ(names.size(), 20u);
}

TEST_F(ContestsAnswersTest, TheKingContestsFightIsAgainstTheLastOpponentOfTheSearchInTheirOwnLooks) {
    Ask(C2SGetBattleObjectMsg{SceneRuleType::WangZheZhengBa});
    const auto offers = Take<S2CSyncDefiers>();
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_FALSE(offers[0].datas.empty());
    const StDefier& last = offers[0].datas.back();

    Ask(C2SSceneRuleEnterMsg{SceneRuleType::WangZheZhengBa, 1});
    const auto battles = Take<S2CEnterBattleMsg>();
    ASSERT_EQ(battles.size(), 1u);
    ASSERT_EQ(battles[0].defenderDatas.size(), 1u);
    const StBattleData& rival = battles[0].defenderDatas[0];
    EXPECT_EQ(rival.type, BattleUnitType::Player);
    EXPECT_EQ(rival.name, last.name);
    EXPECT_EQ(rival.job, last.job);
    EXPECT_EQ(rival.sex, last.sex);
}

TEST_F(ContestsAnswersTest, AKingContestWinPaysWhatItsPageListsAndTheWeeksGradeComesByMail) {
    // The contest's page lists the rule's drops; the sixth win in a row earns two stars, as the result shows them.
    constexpr u16 kRankScroll = 1016;
    const DCSceneRuleEx* terms = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::WangZheZhengBa, 1);
    ASSERT_NE(terms, nullptr);
    ASSERT_EQ(Attached(terms->showDrops), (std::vector<Capital>{{CapitalType::Money, ToNumber(MoneyType::Money), 0, 50000},
                                                                {CapitalType::Item, 0, kRankScroll, 2}}));
    UseClock(kSundayRounds - 3600);
    role().SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaKeepWin, 5);
    const u64 coins = role().GetMoney(MoneyType::Money), scrolls = role().CountItems(kRankScroll);
    const u64 stars = Misc(M::WangZheZhengBaStar), wins = Misc(M::WangZheZhengBaWinCount);
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::WangZheZhengBa, 1});
    ASSERT_EQ(Misc(M::WangZheZhengBaWinCount), wins + 1) << "the veteran beats the last opponent offered";
    EXPECT_EQ(role().GetMoney(MoneyType::Money), coins + 50000);
    EXPECT_EQ(role().CountItems(kRankScroll), scrolls + 2);
    EXPECT_EQ(Misc(M::WangZheZhengBaKeepWin), 6u);
    EXPECT_EQ(Misc(M::WangZheZhengBaStar), stars + 2);

    // At 22:00 the week's contest closes: the grade reached is paid from last season's grade rewards.
    RunTo(kSundayRounds);
    Mails();
    RunTo(kSundayRounds + 2 * 3600 + 60);
    const std::vector<StMailData> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].trigger, TriggerType::WangZheWeekReward);
    EXPECT_EQ(mails[0].value, stars + 2);
    const u32 grade = GameHelper::GetKingChampionshipStage(static_cast<u32>(stars + 2), true);
    EXPECT_EQ(Listed(mails[0].attachList), Attached(OmbrixDataFunc::FromText(DataConfigFactory::GetUiConfig(134, grade)->res)));
    RunTo(kSundayRounds + 3 * 3600);
    EXPECT_THAT(Mails(), testing::IsEmpty()) << "once a week";
}

TEST_F(ContestsAnswersTest, AnArrivalAndARevengePayWhatTheirWindowsShow) {
    // The arrival lists each reward of the grade, doubled in the double window, less a raid's take for each robbery
    // (doubled too); a revenge's confirmation lists twice a raid's take on the avenged cart's grade.
    constexpr u32 kEveningDouble = 1767823500;  // 22:05
    const auto coinsOf = [](DynamicDataType type, u32 grade) {
        const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(ToNumber(type), grade);
        EXPECT_NE(row, nullptr);
        const ConfigCapital* first = row ? row->firstCapitals.GetCapital() : nullptr;
        EXPECT_TRUE(first && first->type == CapitalType::Money);
        return first ? u64{first->count.value} : 0;
    };
    UseClock(kEveningDouble);
    Ask(C2SStartEscortMsg{});
    const u32 grade = static_cast<u32>(role().GetNumerical(NumericalType::EscortsRelated, EscortsSubType::Grade));
    RunTo(kEveningDouble + GameConstant::GetValue<u32>(ConstantType::EscortsMaxTime) + 1);
    const auto arrival = Take<S2CEscortCompletedMsg>();
    ASSERT_EQ(arrival.size(), 1u);
    ASSERT_TRUE(arrival[0].isDouble);
    const u64 coins = role().GetMoney(MoneyType::Money);
    Ask(C2SGetEscortRewardMsg{false});
    EXPECT_EQ(role().GetMoney(MoneyType::Money),
              coins + 2 * coinsOf(DynamicDataType::EscortReward, grade) -
                  2 * coinsOf(DynamicDataType::EscortLootReward, grade) * arrival[0].beLootCount);

    // The veteran's history opens with a robbery to avenge, on a cart of grade 3.
    Ask(C2SQueryRecordMsg{RecordType::EscortLoot, 0});
    const auto history = Take<S2CQueryRecordMsg>();
    ASSERT_FALSE(history.empty());
    const StRecordData& robbery = history.back().records.at(0);
    const u64 before = role().GetMoney(MoneyType::Money);
    Ask(C2SEscortRevengeMsg{0, robbery.values.at(0)});
    EXPECT_EQ(role().GetMoney(MoneyType::Money), before + 2 * coinsOf(DynamicDataType::EscortLootReward, robbery.values.at(3)));
}

TEST_F(ContestsAnswersTest, AnEscortAndAnArenaWinCountForTheTasksAndActivitiesThatAskForThem) {
    constexpr u16 kEscortPeaceTask = 34121;  // two escorts; the veteran has made one
    constexpr u8 kArenaWins = 7;             // the gathering of the Kun's twenty arena wins
    Ask(C2SStartEscortMsg{});
    const auto updates = Take<S2CUpdateTaskMsg>();
    ASSERT_EQ(updates.size(), 1u);
    const auto escortTask = std::ranges::find(updates[0].tasks, kEscortPeaceTask, &StTaskData::id);
    ASSERT_NE(escortTask, updates[0].tasks.end());
    ASSERT_EQ(escortTask->progress.size(), 1u);
    EXPECT_EQ(escortTask->progress[0].value, 2);
    EXPECT_TRUE(escortTask->completed);

    // The robot just above the veteran's twentieth place.
    Ask(C2SSelectBattleObjectMsg{SceneRuleType::Arena, 0x8000'0000u | 1301});
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::Arena, 1});
    ASSERT_EQ(Misc(M::ArenaRank), 19u) << "the fight is won";
    const auto states = Take<S2CDynTaskStatusMsg>();
    ASSERT_EQ(states.size(), 1u);
    const auto wins = std::ranges::find_if(states[0].datas, [](const StDynTaskStatusData& data) {
        return data.status.type == DynTaskType::BeiMingKun && data.status.subtype == kArenaWins;
    });
    ASSERT_NE(wins, states[0].datas.end());
    ASSERT_EQ(wins->status.progress.size(), 1u);
    EXPECT_EQ(wins->status.progress[0].value, 1);
}

TEST_F(ContestsAnswersTest, ContestCountsAndStakesCostWhatTheirWindowsShow) {
    // The king contest's tab, the arena's and the escort's questions show the first capital of their price; a stake's
    // button shows its row's figure in diamonds where the row says so, else in bound diamonds. Stakes are taken on a
    // Saturday morning, before the round of sixteen is fought.
    UseClock(kSaturdayMorning);
    const OmbrixDataFunc kingPrices = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::WangZheZhengBaBuyMoney));
    const ConfigCapital* kingPrice = kingPrices.GetCapital();
    const auto arenaGoodsID = GameConstant::GetValue<u16>(ConstantType::ArenaCountGoodsID);
    const DCMallGoodsEx* arenaGoods = DataConfigExtraFactory::GetMallGoodsEx(arenaGoodsID);
    ASSERT_NE(kingPrice, nullptr);
    ASSERT_NE(arenaGoods, nullptr);
    const ConfigCapital* arenaPrice = arenaGoods->discountPrice.GetCapital();
    ASSERT_NE(arenaPrice, nullptr);
    const auto stakeOf = [](u8 tier) {
        const DCDynamic* row = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType{70}), tier);
        return std::pair(row->useMax ? MoneyType::Diamond : MoneyType::BindDiamond, u64{row->dataValue});
    };
    const DCDynamicEx* upgrades = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortRefreshMoney), 1);
    ASSERT_NE(upgrades, nullptr);
    const auto moneyOf = [](const OmbrixDataFunc& list) {
        const ConfigCapital* first = list.GetCapital();
        return std::pair(static_cast<MoneyType>(first->subType), u64{first->count.value});
    };
    const OmbrixDataFunc arrival = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::QuickComplete));
    const auto bet = [this](u8 pairing, u8 tier) {
        return [=, this] { Ask(C2SBetOnMsg{SceneRuleType::XianDaoHui, pairing, true, tier}); };
    };
    const struct {
        const char* what;
        std::function<void()> ask;
        std::pair<MoneyType, u64> price;
        std::optional<M> count;
        u64 gain;
    } cases[] = {
        {"a king contest match",
         [this] {
             Ask(C2SUpdateNumericalMsg{NumericalType::ClientUseUpdate,
                                       ToNumber(ClientUseUpdateType::WangZheZhengBaBuyCount), 0});
         },
         {static_cast<MoneyType>(kingPrice->subType), kingPrice->count.value}, M::WangZheZhengBaCount, 1},
        // The reminder offers five challenges for the goods' price.
        {"arena challenges",
         [&, this] {
             Ask(C2SBuyGoodsMsg{arenaGoodsID, 1});
         },
         {static_cast<MoneyType>(arenaPrice->subType), arenaPrice->count.value}, M::ArenaCount, 5},
        {"a finer cart", [this] { Ask(C2SChangeEscortMsg{false}); }, moneyOf(upgrades->firstCapitals), std::nullopt, 0},
        {"the finest cart at once", [this] { Ask(C2SChangeEscortMsg{true}); }, moneyOf(upgrades->secondCapitals),
         std::nullopt, 0},
        {"a cart's arrival at once",
         [this] {
             Ask(C2SStartEscortMsg{});
             Ask(C2SQuickCompleteEscortMsg{});
         },
         moneyOf(arrival), std::nullopt, 0},
        {"a modest stake", bet(5, 1), stakeOf(1), std::nullopt, 0},
        {"a daring stake", bet(6, 3), stakeOf(3), std::nullopt, 0},
    };
    for (const auto& [what, ask, price, count, gain] : cases) {
        SCOPED_TRACE(what);
        const auto [money, amount] = price;
        const u64 balance = role().GetMoney(money), held = count ? Misc(*count) : 0;
        ASSERT_GE(balance, amount);
        ask();
        EXPECT_EQ(role().GetMoney(money), balance - amount);
        if (count) {
            EXPECT_EQ(Misc(*count), held + gain);
        }
    }
}

TEST_F(ContestsAnswersTest, EveryPaidDrawTakesThePriceOfItsButton) {
    // The draw screens show each button's price from the same row the sandbox charges by: a single paid draw, ten, and
    // a draw for coins where the screen has one. The free ones of the day are used up first.
    const struct {
        M kind;
        TreasureBtnType button;
    } cases[] = {
        {M::Treasure, TreasureBtnType::Once},           {M::Treasure, TreasureBtnType::Multiple},
        {M::Treasure, TreasureBtnType::MoneyTreasure},  {M::GodEquipTreasure, TreasureBtnType::Once},
        {M::GodEquipTreasure, TreasureBtnType::Multiple}, {M::TotemTreasure, TreasureBtnType::MoneyTreasure},
        {M::AwakenTreasure, TreasureBtnType::Once},     {M::PeentoTreasure, TreasureBtnType::Once},
        {M::PeentoTreasure, TreasureBtnType::Multiple}, {M::TianShenJiangLin, TreasureBtnType::Multiple},
        {M::XingJunLinShi, TreasureBtnType::Multiple},
    };
    role().SetNumerical(NumericalType::MiscNumerical, M::Treasure, 1);
    role().SetNumerical(NumericalType::MiscNumerical, M::PeentoTreasure,
                        GameConstant::GetValue<u64>(ConstantType::PanTaoFreeCount));
    for (const auto& [kind, button] : cases) {
        SCOPED_TRACE(testing::Message() << ToNumber(kind) << " button " << ToNumber(button));
        const ConfigCapital* price = DrawPrice(ToNumber(kind), ToNumber(button));
        ASSERT_NE(price, nullptr);
        ASSERT_EQ(price->type, CapitalType::Money);
        const auto money = static_cast<MoneyType>(price->subType);
        const u64 balance = role().GetMoney(money);
        ASSERT_GE(balance, price->count.value);
        Ask(C2SUpdateNumericalMsg{NumericalType::MiscNumerical, ToNumber(kind), static_cast<u32>(button)});
        EXPECT_EQ(role().GetMoney(money), balance - price->count.value);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
