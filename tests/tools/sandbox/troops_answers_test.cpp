// The sandbox's guild founding, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "support/game/tables.h"

namespace ombrix::sandbox {
namespace {

using enum TroopsRelatedType;

constexpr u64 kSmallGuildPrice = 5000;  // coins, for a guild of level 1 from level 10 on
constexpr u64 kFounderContribution = 200;
constexpr u64 kFoundersRewarded = 10;

class TroopsAnswersTest : public testing::Test {
protected:
    TroopsAnswersTest() {
        LoadSampleTables();
        _game.emplace(GameOptions{.role = RoleKind::New});
        Ask(C2SPlayerLoginMsg{});
        Ask(C2SCreatePlayerMsg{Game::kAccountID, "Mei", JobType::RenZu, SexType::Female});
        _game->TakeOutgoing();
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }
    Role& role() { return _game->role(); }
    void Found(std::string name) { Ask(C2STroopsCreateMsg{std::move(name), 1}); }
    void Leave() { Ask(C2STroopsQuitMsg{}); }

    std::optional<Game> _game;
};

TEST_F(TroopsAnswersTest, ASmallGuildAsksItsLevelAndCoinsAndItsFirstFoundersAreRewarded) {
    role().SetMoney(MoneyType::Money, 3 * kSmallGuildPrice);
    role().player.level = 9;
    Found("Mist");
    EXPECT_EQ(role().player.troopsID, 0u);
    EXPECT_EQ(role().GetMoney(MoneyType::Money), 3 * kSmallGuildPrice);

    role().player.level = 10;
    Found("Mist");
    EXPECT_NE(role().player.troopsID, 0u);
    EXPECT_EQ(role().GetMoney(MoneyType::Money), 2 * kSmallGuildPrice);
    EXPECT_EQ(role().GetMoney(MoneyType::Contribution), kFounderContribution);
    EXPECT_EQ(role().GetNumerical(NumericalType::TroopsRelated, TroopsCount), 1u);

    // No second guild while in one.
    Found("Dew");
    EXPECT_EQ(role().GetMoney(MoneyType::Money), 2 * kSmallGuildPrice);

    // Once enough guilds stand, a founder pays as before and earns nothing.
    Leave();
    role().SetNumerical(NumericalType::TroopsRelated, TroopsCount, kFoundersRewarded);
    Found("Dew");
    EXPECT_NE(role().player.troopsID, 0u);
    EXPECT_EQ(role().GetMoney(MoneyType::Money), kSmallGuildPrice);
    EXPECT_EQ(role().GetMoney(MoneyType::Contribution), kFounderContribution);
}

}  // namespace
}  // namespace ombrix::sandbox
