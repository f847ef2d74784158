// The sandbox's guild war, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "support/engine/engine_fixture.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr SceneRuleType kWar = SceneRuleType::TroopsBattle;
constexpr u32 kPostBack = 60;

/// The veteran's guild in the war, which runs from 20:30 to 21:00 in the engine's zone.
class TroopsWarAnswersTest : public EngineTest {
protected:
    TroopsWarAnswersTest() {
        LoadSampleTables();
        _now = LocalTime("2019-06-10 20:40");
        _game.emplace(GameOptions{.role = RoleKind::Veteran, .clock = [this] { return _now; }});
        Ask(C2SPlayerLoginMsg{});
        _game->TakeOutgoing();
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }
    void Enter(u16 index) { Ask(C2SSceneRuleEnterMsg{kWar, index}); }
    void Claim(u16 post) { Ask(C2SUpdateNumericalMsg{TroopsBattleMonsterTime, post, 0}); }
    u64 Score() { return _game->role().GetNumerical(MiscNumerical, MiscType::TroopsBattleScore); }

    /// The messages of one kind sent since the last call; the others are dropped.
    template <class T>
    std::vector<T> Sent() {
        return TakeSent<T>(*_game);
    }

    u32 _now = 0;
    std::optional<Game> _game;
};

TEST_F(TroopsWarAnswersTest, APostPaysItsScoreOnceUntilItComesBackAndOnlyOnTheFirstFloor) {
    Claim(1);
    EXPECT_EQ(Score(), 0u);

    Enter(1);
    EXPECT_EQ(Sent<S2CSceneEnterMsg>().size(), 1u);
    Claim(1);
    EXPECT_EQ(Score(), 40u);
    EXPECT_EQ(_game->role().GetNumerical(TroopsBattleMonsterTime, 1), _now + kPostBack);
    Claim(1);
    Claim(2);  // taken by somebody a moment ago
    EXPECT_EQ(Score(), 40u);

    _now += kPostBack;
    Claim(1);
    Claim(3);
    EXPECT_EQ(Score(), 140u);
}

TEST_F(TroopsWarAnswersTest, TheGateFallsToItsAttacksAndTheHallOfCloudsAsksItsScore) {
    Enter(0);
    EXPECT_EQ(Sent<S2CEnterBattleMsg>().size(), 1u);
    Ask(C2SBossDataMsg{kWar, 0});
    const auto gate = Sent<S2CBossDataMsg>();
    ASSERT_EQ(gate.size(), 1u);
    EXPECT_EQ(gate[0].datas.at(0).hp, 0u);
    Enter(0);
    EXPECT_THAT(Sent<S2CEnterBattleMsg>(), testing::IsEmpty());

    Enter(2);
    EXPECT_THAT(Sent<S2CSceneEnterMsg>(), testing::IsEmpty());
    _game->role().SetNumerical(MiscNumerical, MiscType::TroopsBattleScore, 100);
    Enter(2);
    EXPECT_EQ(Sent<S2CSceneEnterMsg>().size(), 1u);
}

/// What the end of the war sent: its result's place, and each mail's cause and attachments in order.
struct Ending {
    std::vector<u8> places;
    std::vector<std::pair<TriggerType, std::vector<std::pair<u32, u32>>>> mails;  // (id or money, count)
};

Ending EndingOf(std::vector<Frame> frames) {
    Ending ending;
    for (Frame& frame : frames) {
        ByteArray body(std::move(frame));
        OmbrixNetHeader header;
        header.Read(body);
        if (header.key() == S2CTroopsBattleResultMsg::kKey) {
            ending.places.push_back(ReadMessage<S2CTroopsBattleResultMsg>(body).rankIdx);
        } else if (header.key() == S2CAddMailMsg::kKey) {
            const StMailData mail = ReadMessage<S2CAddMailMsg>(body).mails.at(0);
            std::vector<std::pair<u32, u32>> attachments;
            for (const StCapitalData& capital : mail.attachList)
                attachments.emplace_back(capital.type == CapitalType::Money ? capital.subType : capital.id,
                                         capital.count);
            ending.mails.emplace_back(mail.trigger, std::move(attachments));
        }
    }
    return ending;
}

constexpr u32 kContribution = ToNumber(MoneyType::Contribution);

TEST_F(TroopsWarAnswersTest, WhenTheHoursEndTheGuildLearnsItsPlaceAndIsPaidTheBandsOfThePlacesItHolds) {
    // 100 points and the guild's 200 stand third behind Storm's 480 and Ember's 350; the blow that fells the dragon,
    // worn down to its last 60,000, stands fourth, behind Crane's 90,000.
    _game->role().SetNumerical(MiscNumerical, MiscType::TroopsBattleScore, 100);
    Enter(2);
    Ask(C2SBattleAttackMsg{7102});
    _game->Update();
    EXPECT_THAT(Sent<S2CTroopsBattleResultMsg>(), testing::IsEmpty());

    _now = LocalTime("2019-06-10 21:00");
    _game->Update();
    const Ending ending = EndingOf(_game->TakeOutgoing());
    EXPECT_THAT(ending.places, testing::ElementsAre(3));
    // The guild-score band of the third place and the dragon's band of all other places, as the preview lists them.
    using Mail = std::pair<TriggerType, std::vector<std::pair<u32, u32>>>;
    EXPECT_THAT(ending.mails,
                testing::ElementsAre(Mail{TriggerType::TroopsBattleScore, {{kContribution, 1000}, {1044, 2}}},
                                     Mail{TriggerType::DragonDamageRankReward, {{kContribution, 200}, {1003, 5}}}));
    _game->Update();
    EXPECT_THAT(Sent<S2CTroopsBattleResultMsg>(), testing::IsEmpty());

    // Out of the hours nobody gets in.
    Enter(1);
    EXPECT_THAT(Sent<S2CSceneEnterMsg>(), testing::IsEmpty());
}

TEST_F(TroopsWarAnswersTest, AGuildThatScoredNothingIsToldItsPlaceAndPaidNothing) {
    Enter(1);
    _now = LocalTime("2019-06-10 21:00");
    _game->Update();
    const Ending ending = EndingOf(_game->TakeOutgoing());
    EXPECT_THAT(ending.places, testing::ElementsAre(3));
    EXPECT_THAT(ending.mails, testing::IsEmpty());
}

TEST_F(TroopsWarAnswersTest, TakingAPostRanksTheFloorAgainWithThePlayersOwnScore) {
    Enter(1);
    Sent<S2CSceneRankMsg>();
    Claim(1);
    const auto rankings = Sent<S2CSceneRankMsg>();
    ASSERT_EQ(rankings.size(), 1u);
    EXPECT_EQ(rankings[0].index, 1u);
    EXPECT_EQ(rankings[0].selfData.rankValue, 40u);
    EXPECT_EQ(rankings[0].selfData.attach, 1u);
}

}  // namespace
}  // namespace ombrix::sandbox
