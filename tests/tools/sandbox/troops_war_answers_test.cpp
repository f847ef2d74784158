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

TEST_F(TroopsWarAnswersTest, WhenTheHoursEndTheGuildLearnsItsPlaceAndGetsTheDaysTwoMailsOnce) {
    Enter(1);
    _game->Update();
    EXPECT_THAT(Sent<S2CTroopsBattleResultMsg>(), testing::IsEmpty());

    _now = LocalTime("2019-06-10 21:00");
    _game->Update();
    std::vector<Frame> frames = _game->TakeOutgoing();
    size_t results = 0;
    std::vector<TriggerType> mails;
    for (Frame& frame : frames) {
        ByteArray body(std::move(frame));
        OmbrixNetHeader header;
        header.Read(body);
        if (header.key() == S2CTroopsBattleResultMsg::kKey) ++results;
        if (header.key() == S2CAddMailMsg::kKey) mails.push_back(ReadMessage<S2CAddMailMsg>(body).mails.at(0).trigger);
    }
    EXPECT_EQ(results, 1u);
    EXPECT_THAT(mails, testing::ElementsAre(TriggerType::DragonDamageRankReward, TriggerType::TroopsBattleScore));
    _game->Update();
    EXPECT_THAT(Sent<S2CTroopsBattleResultMsg>(), testing::IsEmpty());

    // Out of the hours nobody gets in.
    Enter(1);
    EXPECT_THAT(Sent<S2CSceneEnterMsg>(), testing::IsEmpty());
}

}  // namespace
}  // namespace ombrix::sandbox
