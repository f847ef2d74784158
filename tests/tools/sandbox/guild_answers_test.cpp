// The sandbox's guild station pedlar and team rooms, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "engine/time/timer_group.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

// The pedlar's number, used both for the table row of its schedule and in the restock requests, so
// the two stay about the same shop.
constexpr u16 kPedlar = ToNumber(MallID::TroopsStation);
constexpr u16 kGuildToken = 22001;
constexpr u32 kRestockPrice = 10;
constexpr u64 kRestocksADay = 5;

/// The veteran on a clock of the test's, an hour past a restock of the pedlar's schedule.
class GuildAnswersTest : public VeteranGameTest {
protected:
    // An hour past the scheduled time makes a plain request the player's own and so a paid one.
    // Right on a scheduled time, or a second after it, the request would be free and the cost
    // checks would fail.
    GuildAnswersTest() { UseClock(ScheduledRestockAfter(1'560'000'000) + 3600); }

    // Counts the paid restocks of the day; a free scheduled one leaves it alone.
    u64 Restocks() { return role().GetNumerical(NumericalType::MiscNumerical, MiscType::StationMallRefresh); }

    static u32 ScheduledRestockAfter(u32 time) {
        TimerGroup schedule;
        u32 trigger = 0;
        const DCMall* shop = DataConfigFactory::GetMall(kPedlar);
        // The checks run left to right, so a missing shop is never dereferenced. A failed lookup
        // or parse leaves the trigger at 0. EXPECT is used because the fatal ASSERT macros cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(shop && schedule.Parse(shop->refreshTime) && schedule.GetNearTriggerTime(time, trigger));
        return trigger;
    }
};

TEST_F(GuildAnswersTest, ARestockOfThePedlarCostsItsTokensAndCountsUpToTheDaysLimit) {
    const u32 tokens = role().CountItems(kGuildToken);
    Ask(C2SRefreshMallMsg{kPedlar});
    EXPECT_EQ(Restocks(), 1u);
    EXPECT_EQ(role().CountItems(kGuildToken), tokens - kRestockPrice);

    // Other shops restock for nothing; at the limit the pedlar takes nothing more.
    Ask(C2SRefreshMallMsg{ToNumber(MallID::Troops)});
    EXPECT_EQ(Restocks(), 1u);
    // The loop counts on its own instead of reading the counter again, since that stops at the
    // limit and the loop would never end. From 1 up to 6 it asks six times: four requests reach
    // the limit of 5 and two go beyond it.
    for (u64 more = Restocks(); more < kRestocksADay + 2; ++more) Ask(C2SRefreshMallMsg{kPedlar});
    EXPECT_EQ(Restocks(), kRestocksADay);
    // Five restocks at 10 tokens make 50 in all, so neither the other shop's restock nor the two
    // refused requests took a token.
    EXPECT_EQ(role().CountItems(kGuildToken), tokens - kRestockPrice * kRestocksADay);
}

TEST_F(GuildAnswersTest, TheRestockThatTheWindowAsksForAtATimeOfTheScheduleIsFree) {
    const u32 next = ScheduledRestockAfter(_now);
    // The clock stands an hour past one trigger, so the next must lie ahead; a 0 from a failed
    // lookup also stops the test here.
    ASSERT_GT(next, _now);
    const u32 tokens = role().CountItems(kGuildToken);
    // Both the very second of the schedule and the one after it are free, and neither uses up one
    // of the day's paid restocks.
    for (const u32 late : {0u, 1u}) {
        _now = next + late;
        Ask(C2SRefreshMallMsg{kPedlar});
        EXPECT_EQ(Restocks(), 0u) << late << " s late";
        EXPECT_EQ(role().CountItems(kGuildToken), tokens);
    }
    // Measured from the same trigger, 60 seconds is too late to be free. The count of 1 that
    // follows also shows that the two free restocks were not added to it.
    _now = next + 60;
    Ask(C2SRefreshMallMsg{kPedlar});
    EXPECT_EQ(Restocks(), 1u) << "the player's own, a minute later";
    EXPECT_EQ(role().CountItems(kGuildToken), tokens - kRestockPrice);
}

}  // namespace
}  // namespace ombrix::sandbox

namespace ombrix::sandbox {
namespace {

constexpr SceneRuleType kGuildDungeon = SceneRuleType::TroopsCopymap;
constexpr u16 kTuskHollow = 3;  // open to the veteran's guild of level 3
constexpr u16 kShadowKeep = 4;  // asks guild level 5
constexpr u64 kRewardedRunsADay = 5;

class TeamRoomAnswersTest : public VeteranGameTest {
protected:
    TeamRoomAnswersTest() { UseClock(1'560'000'000); }

    // Asks for the dungeon's rooms and gathers their names in the order sent. No list at all and a
    // list without rooms both come back empty.
    std::vector<std::string> Captains(u16 dungeon) {
        Ask(C2SRequestTeamRoomMsg{kGuildDungeon, dungeon});
        std::vector<std::string> captains;
        for (const auto& list : Sent<S2CTeamRoomListMsg>()) {
            for (const StTeamRoomData& room : list.roomList) captains.push_back(room.name);
        }
        return captains;
    }
    /// Lets the sandbox's frames pass for that many seconds, and tells whether a battle began meanwhile.
    bool BattleWithin(u32 seconds) {
        // The clock moves one second for each update, so a timed start is met in its own second
        // and not jumped over.
        bool began = false;
        for (u32 second = 0; second < seconds; ++second) {
            ++_now;
            _game->Update();
            // Once a battle is seen the messages are no longer looked at, but the loop runs on, so
            // the clock moves by the full number of seconds in either case.
            began = began || !Sent<S2CEnterBattleMsg>().empty();
        }
        return began;
    }
    // Runs past the day's limit are not counted here but in the assist count.
    u64 RewardedRuns() { return role().GetNumerical(NumericalType::MiscNumerical, MiscType::TroopsCopymapCount); }
};

TEST_F(TeamRoomAnswersTest, AGuildDungeonsRoomsAreLedByTheGuildsOwnMembersAndAGuildOfOneHasNone) {
    EXPECT_THAT(Captains(kTuskHollow), testing::ElementsAre("Feng", "Yue"));
    Ask(C2STroopsQuitMsg{});
    EXPECT_THAT(Captains(kTuskHollow), testing::IsEmpty());
    role().SetMoney(MoneyType::Money, 10'000);
    Ask(C2STroopsCreateMsg{"Mist", 1});
    // Without a guild the list is empty anyway, as just seen, so the next check means something
    // only if the new guild was really made.
    ASSERT_NE(role().player.troopsID, 0u);
    EXPECT_THAT(Captains(1), testing::IsEmpty());
}

TEST_F(TeamRoomAnswersTest, AFullRoomIsStartedByItsCaptainAndTheWonRunCounts) {
    // A full room answers with one error and does not take the role in, so the next request can
    // still join another.
    Ask(C2SJoinTeamRoomMsg{kGuildDungeon, kTuskHollow, 132});  // Yue's, full
    const auto refusals = Sent<S2CTeamErrorMsg>();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].errorCode, TeamResult::TeamFull);
    Ask(C2SJoinTeamRoomMsg{kGuildDungeon, kTuskHollow, 131});  // Feng's, with a place left
    const auto rooms = Sent<S2CTeamRoomInfoMsg>();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].datas.size(), 3u);
    EXPECT_TRUE(rooms[0].datas.front().isCaptain);
    // Each call moves the clock on, so the order matters: two seconds pass without a start, and
    // the single second after them is the third since joining, when the captain starts.
    EXPECT_FALSE(BattleWithin(2));
    EXPECT_TRUE(BattleWithin(1));
    EXPECT_EQ(RewardedRuns(), 1u);
    EXPECT_FALSE(BattleWithin(60)) << "the room is gone with its run";
}

TEST_F(TeamRoomAnswersTest, TheRolesOwnRoomStartsOnItsWordAndARefusedStartKeepsIt) {
    // The room can be made although the veteran's guild is of level 3 and the dungeon asks 5; the
    // level is held against the role at the start.
    Ask(C2SCreateTeamRoomMsg{kGuildDungeon, kShadowKeep});
    Ask(C2STeamRoomEnterRuleMsg{kGuildDungeon});
    EXPECT_THAT(Sent<S2CEnterBattleMsg>(), testing::IsEmpty()) << "the guild is below the dungeon's level";
    Ask(C2SQuitTeamRoomMsg{kGuildDungeon});
    EXPECT_EQ(Sent<S2CQuitTeamRoomMsg>().size(), 1u) << "still in the room, so it can be left";

    Ask(C2SCreateTeamRoomMsg{kGuildDungeon, kTuskHollow});
    // Unlike the joined room, which its captain starts after three seconds, a room led by the role
    // waits for the request below.
    EXPECT_FALSE(BattleWithin(60)) << "only its captain starts it";
    Ask(C2STeamRoomEnterRuleMsg{kGuildDungeon});
    EXPECT_EQ(Sent<S2CEnterBattleMsg>().size(), 1u);
    EXPECT_EQ(RewardedRuns(), 1u);

    // Past the day's rewarded runs, a run is an assist.
    role().SetNumerical(NumericalType::MiscNumerical, MiscType::TroopsCopymapCount, kRewardedRunsADay);
    Ask(C2SCreateTeamRoomMsg{kGuildDungeon, kTuskHollow});
    Ask(C2STeamRoomEnterRuleMsg{kGuildDungeon});
    // The count stays at 5 and the run goes to the assist count, which moves from 0 to 1.
    EXPECT_EQ(RewardedRuns(), kRewardedRunsADay);
    EXPECT_EQ(role().GetNumerical(NumericalType::MiscNumerical, MiscType::TroopsCopymapAssistCount), 1u);
}

}  // namespace
}  // namespace ombrix::sandbox
