// The sandbox's titan and guild boss, played by requests and the clock.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "support/engine/engine_fixture.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kTitanUnit = 7300;
constexpr u32 kGuildBossUnit = 7400;
constexpr u32 kBindDiamond = ToNumber(MoneyType::BindDiamond);

using Amounts = std::vector<std::pair<u32, u32>>;  // (id or money, count)

// Money is listed by its kind and goods by their id, both as the pair's first number:
// {kBindDiamond, 200} can stand beside {1004, 8}. The order is kept, and the comparisons below
// depend on it.
Amounts AmountsIn(const std::vector<StCapitalData>& capitals) {
    Amounts amounts;
    for (const StCapitalData& capital : capitals) {
        amounts.emplace_back(capital.type == CapitalType::Money ? capital.subType : capital.id, capital.count);
    }
    return amounts;
}

/// The veteran in a boss's field, on a clock of the test's own in the engine's zone.
class BossFieldAnswersTest : public EngineTest {
protected:
    // A second call replaces the game and may set the clock back. Frames already gathered in _sent
    // outlive the old game, so a test first takes the kinds it will look for again.
    void StartAt(const char* time) {
        LoadSampleTables();
        _now = LocalTime(time);
        // The clock reads _now through the fixture, so _now is set before the game is built and
        // later changes to it are seen at once.
        _game.emplace(GameOptions{.role = RoleKind::Veteran, .clock = [this] { return _now; }});
        Ask(C2SPlayerLoginMsg{});
        _game->TakeOutgoing();
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }

    /// Lets the clock run to `time` in steps of a second, keeping what was sent.
    void RunTo(const char* time) {
        // Each second gets its own Update, the last at `time` itself: 16:00 to 16:00:05 makes
        // five. A time already reached runs none.
        for (const u32 end = LocalTime(time); _now < end;) {
            ++_now;
            _game->Update();
            for (Frame& frame : _game->TakeOutgoing()) _sent.push_back(std::move(frame));
        }
    }

    // Takes the messages of one kind, oldest first, and leaves the rest in their order for later
    // calls. A second call for the same kind finds only what came since, so calling it and
    // ignoring the result clears that kind.
    template <class T>
    std::vector<T> Sent() {
        // Answers to Ask wait in the game until taken; they are added after the frames that RunTo
        // has already stored.
        for (Frame& frame : _game->TakeOutgoing()) _sent.push_back(std::move(frame));
        std::vector<T> found;
        for (const Frame& frame : std::exchange(_sent, {})) {
            // Reads a copy, since the frame itself may have to be kept.
            ByteArray body(frame);
            OmbrixNetHeader header;
            header.Read(body);
            if (header.key() == T::kKey) {
                found.push_back(ReadMessage<T>(body));
            } else {
                _kept.push_back(frame);
            }
        }
        _sent = std::exchange(_kept, {});
        return found;
    }

    /// The bosses' mails; other features of the evening mail too.
    std::vector<std::pair<TriggerType, Amounts>> Mails() {
        using enum TriggerType;
        constexpr std::array kBossMails{CrossBossDamageRank, CrossBossBossKilled, CrossBossJoinReward,
                                        TroopsBossDamageRank, TroopsBossBossKilled};
        std::vector<std::pair<TriggerType, Amounts>> mails;
        for (const S2CAddMailMsg& message : Sent<S2CAddMailMsg>()) {
            for (const StMailData& mail : message.mails) {
                if (std::ranges::find(kBossMails, mail.trigger) != kBossMails.end())
                    mails.emplace_back(mail.trigger, AmountsIn(mail.attachList));
            }
        }
        return mails;
    }

    u32 _now = 0;
    std::optional<Game> _game;
    std::vector<Frame> _sent;
    std::vector<Frame> _kept;
};

TEST_F(BossFieldAnswersTest, TheTitanStandsInItsFieldOnlyWhileTheFieldIsOpen) {
    StartAt("2019-06-10 15:59");
    Ask(C2SBossDataMsg{SceneRuleType::CrossBoss, 1});
    // A closed field still answers for its boss; entering is what it refuses.
    ASSERT_EQ(Sent<S2CBossDataMsg>().size(), 1u);
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::CrossBoss, 1});
    EXPECT_THAT(Sent<S2CSceneEnterMsg>(), testing::IsEmpty());

    RunTo("2019-06-10 16:00");
    // Its arrival is told unasked, for the windows that show whether it is up.
    const auto arrival = Sent<S2CBossDataMsg>();
    // One message over the sixty seconds run: the arrival is told once, not at each update.
    ASSERT_EQ(arrival.size(), 1u);
    EXPECT_EQ(arrival[0].datas.at(0).hp, 9'000'000u);
    Ask(C2SBossDataMsg{SceneRuleType::CrossBoss, 1});
    const auto bosses = Sent<S2CBossDataMsg>();
    ASSERT_EQ(bosses.size(), 1u);
    ASSERT_EQ(bosses[0].datas.size(), 1u);
    EXPECT_EQ(bosses[0].datas[0].hp, 9'000'000u);  // the health of its rule
    EXPECT_EQ(bosses[0].datas[0].maxHp, 9'000'000u);
    EXPECT_EQ(bosses[0].datas[0].shield, 10'000u);

    Ask(C2SSceneRuleEnterMsg{SceneRuleType::CrossBoss, 1});
    EXPECT_EQ(Sent<S2CSceneEnterMsg>().size(), 1u);
    const auto monsters = Sent<S2CAddMonsterMsg>();
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0].monster.battleUnitID, kTitanUnit);
}

TEST_F(BossFieldAnswersTest, TheTitansFallPaysTheRolesPlaceByItsBandAndListsTheSpoilsThatCameWithIt) {
    StartAt("2019-06-10 16:00");
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::CrossBoss, 1});
    Ask(C2SBattleAttackMsg{kTitanUnit});
    EXPECT_THAT(Sent<S2CEnterBattleMsg>(), testing::IsEmpty()) << "the titan squares up first";
    // No time has passed since the request; the battle begins in the updates of these five
    // seconds.
    RunTo("2019-06-10 16:00:05");
    EXPECT_EQ(Sent<S2CEnterBattleMsg>().size(), 1u);
    const auto health = Sent<S2CUpdateBossDataMsg>();
    ASSERT_EQ(health.size(), 1u);
    EXPECT_LT(health[0].shield, 10'000u) << "the shield takes the blows first";
    EXPECT_EQ(health[0].hp, 9'000'000u);
    const auto ranking = Sent<S2CSceneRankMsg>();
    ASSERT_FALSE(ranking.empty());
    EXPECT_EQ(ranking.back().selfData.index, 1u);

    // Nothing more from the role: the others bring it down, and the role's one battle stands last of six.
    RunTo("2019-06-10 16:30");
    EXPECT_EQ(Sent<S2CBossDeadMsg>().size(), 1u);
    EXPECT_EQ(Sent<S2CRemoveBattleUnitMsg>().size(), 1u);
    using Mail = std::pair<TriggerType, Amounts>;
    // Rank pay and joining pay come as separate mails, in this order; a third mail, such as one
    // for the kill, would fail the match.
    EXPECT_THAT(Mails(), testing::ElementsAre(
                             Mail{TriggerType::CrossBossDamageRank, {{kBindDiamond, 200}, {1004, 8}, {1042, 2}}},
                             Mail{TriggerType::CrossBossJoinReward, {{kBindDiamond, 100}, {1004, 2}}}));
    const auto results = Sent<S2CCrossBossResultMsg>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].playerName, "Lian");
    // The result lists the goods of the joining mail, not the larger rank pay.
    EXPECT_EQ(AmountsIn(results[0].rewards), (Amounts{{kBindDiamond, 100}, {1004, 2}}));
}

TEST_F(BossFieldAnswersTest, TheGuildBossReturnsAfterItsRestAndEachFallPaysWhoStruckThatLife) {
    StartAt("2019-06-10 20:00");
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::TroopsBoss, 1});
    // Clears the monster of the first life, so that the count after the return is of the second
    // alone.
    Sent<S2CAddMonsterMsg>();
    RunTo("2019-06-10 20:09");
    const auto deaths = Sent<S2CBossDeadMsg>();
    ASSERT_EQ(deaths.size(), 1u);
    // The rest is 120 seconds, so a death by 20:09 brings the boss back by 20:11, the next stop.
    EXPECT_EQ(deaths[0].rebirth, deaths[0].deadTime + 120);
    EXPECT_THAT(Mails(), testing::IsEmpty()) << "the role dealt nothing";

    RunTo("2019-06-10 20:11");
    const auto returns = Sent<S2CUpdateBossDataMsg>();
    // The list may also hold plain health updates, so one marked as a return is enough.
    EXPECT_TRUE(std::ranges::any_of(returns, &S2CUpdateBossDataMsg::relive));
    EXPECT_EQ(Sent<S2CAddMonsterMsg>().size(), 1u);
    const auto records = Sent<S2CBossDataMsg>();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().datas.at(0).hp, 3'000'000u);

    Ask(C2SBattleAttackMsg{kGuildBossUnit});
    // One who leaves before the boss has squared up has no battle.
    Ask(C2SSceneRuleQuitMsg{});
    RunTo("2019-06-10 20:11:30");
    EXPECT_THAT(Sent<S2CEnterBattleMsg>(), testing::IsEmpty());
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::TroopsBoss, 1});
    Ask(C2SBattleAttackMsg{kGuildBossUnit});
    // By now the second life has fallen too. The single battle comes from the second attack, and
    // the single mail shows that the first life's fall still pays the role nothing.
    RunTo("2019-06-10 20:19");
    EXPECT_EQ(Sent<S2CEnterBattleMsg>().size(), 1u);
    EXPECT_EQ(Sent<S2CBossDeadMsg>().size(), 1u);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].first, TriggerType::TroopsBossDamageRank);
}

TEST_F(BossFieldAnswersTest, TheGuildBossIsFoughtBesideGuildMatesAndTheTitanBesideStrangers) {
    StartAt("2019-06-10 20:00");
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::TroopsBoss, 1});
    const auto mates = Sent<S2CAddPlayerMsg>();
    ASSERT_FALSE(mates.empty());
    // If the role had no guild, its id would be 0 and the comparison below would pass for
    // guildless strangers.
    ASSERT_NE(_game->role().player.troopsID, 0u);
    for (const S2CAddPlayerMsg& mate : mates)
        EXPECT_EQ(mate.data.troopsID, _game->role().player.troopsID) << mate.data.name;

    // The same fixture starts again four hours earlier. Sent has already taken the players met
    // above, so the next list holds those of the titan's field.
    StartAt("2019-06-10 16:00");
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::CrossBoss, 1});
    const auto strangers = Sent<S2CAddPlayerMsg>();
    // An empty list would let the loop below pass without checking anyone.
    ASSERT_FALSE(strangers.empty());
    for (const S2CAddPlayerMsg& stranger : strangers) EXPECT_EQ(stranger.data.troopsID, 0u) << stranger.data.name;
}

}  // namespace
}  // namespace ombrix::sandbox
