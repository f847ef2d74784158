// The sandbox's guild station pedlar, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

constexpr u16 kPedlar = ToNumber(MallID::TroopsStation);
constexpr u16 kGuildToken = 22001;
constexpr u32 kRestockPrice = 10;
constexpr u64 kRestocksADay = 5;

class GuildAnswersTest : public VeteranGameTest {
protected:
    u64 Restocks() { return role().GetNumerical(NumericalType::MiscNumerical, MiscType::StationMallRefresh); }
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

}  // namespace
}  // namespace ombrix::sandbox
