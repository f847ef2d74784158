// The sandbox's guild station pedlar, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "engine/time/timer_group.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

constexpr u16 kPedlar = ToNumber(MallID::TroopsStation);
constexpr u16 kGuildToken = 22001;
constexpr u32 kRestockPrice = 10;
constexpr u64 kRestocksADay = 5;

/// The veteran on a clock of the test's, an hour past a restock of the pedlar's schedule.
class GuildAnswersTest : public VeteranGameTest {
protected:
    GuildAnswersTest() { UseClock(ScheduledRestockAfter(1'560'000'000) + 3600); }

    u64 Restocks() { return role().GetNumerical(NumericalType::MiscNumerical, MiscType::StationMallRefresh); }

    static u32 ScheduledRestockAfter(u32 time) {
        TimerGroup schedule;
        u32 trigger = 0;
        const DCMall* shop = DataConfigFactory::GetMall(kPedlar);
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
    for (u64 more = Restocks(); more < kRestocksADay + 2; ++more) Ask(C2SRefreshMallMsg{kPedlar});
    EXPECT_EQ(Restocks(), kRestocksADay);
    EXPECT_EQ(role().CountItems(kGuildToken), tokens - kRestockPrice * kRestocksADay);
}

TEST_F(GuildAnswersTest, TheRestockThatTheWindowAsksForAtATimeOfTheScheduleIsFree) {
    const u32 next = ScheduledRestockAfter(_now);
    ASSERT_GT(next, _now);
    const u32 tokens = role().CountItems(kGuildToken);
    for (const u32 late : {0u, 1u}) {
        _now = next + late;
        Ask(C2SRefreshMallMsg{kPedlar});
        EXPECT_EQ(Restocks(), 0u) << late << " s late";
        EXPECT_EQ(role().CountItems(kGuildToken), tokens);
    }
    _now = next + 60;
    Ask(C2SRefreshMallMsg{kPedlar});
    EXPECT_EQ(Restocks(), 1u) << "the player's own, a minute later";
    EXPECT_EQ(role().CountItems(kGuildToken), tokens - kRestockPrice);
}

}  // namespace
}  // namespace ombrix::sandbox
