/*
 * Connects the client's network manager to a sandbox server in the same process, cuts the link and
 * restores it. Nothing moves by itself: both ends are updated by hand, with waits between them for
 * the traffic to arrive. The first test follows the continuation, the announcement and the ping
 * timer over a reconnect. The others look at what a lost link does to the main player, to a
 * running battle and to the disconnect panel.
 */
#include "game/net/game_net_manager.h"

#include <gmock/gmock.h>

#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"
#include "game/net/handlers/match_msg_sender.h"
#include "game/net/login_manager.h"
#include "game/player/player_unit.h"
#include "game/types/account_enums.h"
#include "game/types/event_types.h"
#include "sandbox/answers.h"
#include "sandbox/game_server.h"
#include "support/engine/hex.h"
#include "support/game/battle_fixture.h"

namespace ombrix {
namespace {

TEST(GameNetManager, EveryConnectRunsTheContinuationAndAnnouncesItself) {
    LoginManager::ForgetWorldAndRole();  // a battle left from before would end with the link, and its timers with it
    sandbox::GameServer server({}, sandbox::Answers());
    auto& net = GameNetManager::Inst();
    // The first wait brings in what is on its way to the client, Update handles it, the second
    // wait carries the client's messages across, and only then does the server read them.
    const auto settle = [&] {
        sys::WaitUntilSettled();
        net.Update();
        sys::WaitUntilSettled();
        server.Update();
    };
    int announced = 0;
    const ListenerID listener = AddListener<EventTypes::NetReconnect>([&] { ++announced; });

    // The continuation is kept and runs again on a later Reconnect, which is why the same bytes
    // are expected twice.
    net.ConnectToServer(sys::kLoopbackAddress, server.port(), MatchMsgSender::SendQuitMatch);
    MatchMsgSender::SendStartMatch(CrossMatchType::XianMoDaZhan);  // Lost: the attempt is still under way.
    settle();
    EXPECT_THAT(server.TakeReceived(), testing::ElementsAre(FromHex("00 04 08 01")));
    // Taken with one connection up, as the measure for the count after the reconnect.
    const int timers = TimerManager::Inst().timerCount();

    server.Drop();
    settle();
    EXPECT_FALSE(net.HasConnected());

    net.Reconnect();
    settle();
    net.Reconnect();  // Ignored: the connection is up.
    settle();
    EXPECT_THAT(server.TakeReceived(), testing::ElementsAre(FromHex("00 04 08 01")));
    // One for the connect and one for the reconnect; the ignored call adds none.
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(TimerManager::Inst().timerCount(), timers) << "one chain of pings";

    net.Close();
    // The listener refers to a local counter, so it must be gone before this function returns.
    EventManager::Inst().RemoveListener(listener);
}

/// A link to the sandbox that can be cut, under a main player who may be fighting.
class LostLinkTest : public BattleTest {
protected:
    LostLinkTest() {
        // A known old time, so that a fresh stamp can be told from none at all.
        MainPlayer()->SetLastLogoutTime(kEarlier);
        net.ConnectToServer(sys::kLoopbackAddress, server.port(), {});
        Settle();
    }
    // The manager is shared and outlives the test, so the link is closed while the server member
    // still exists.
    ~LostLinkTest() override { net.Close(); }

    // Goes one step further than a single exchange: after the server has read, the client gets a
    // second update for the answers.
    void Settle() {
        sys::WaitUntilSettled();
        net.Update();
        sys::WaitUntilSettled();
        server.Update();
        sys::WaitUntilSettled();
        net.Update();
    }

    void CutAndRestore(bool restore = true) {
        server.Drop();
        Settle();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(net.HasConnected());
        if (restore) {
            net.Reconnect();
            Settle();
            ASSERT_TRUE(net.HasConnected());
        }
    }

    static constexpr u32 kEarlier = 1;
    sandbox::GameServer server{{}, sandbox::Answers()};
    GameNetManager& net = GameNetManager::Inst();
};

TEST_F(LostLinkTest, OnlyTheFirstLossOfALinkStampsTheLogoutAndNoneDuringARelogin) {
    Enter(SceneRuleType::Arena);
    ASSERT_TRUE(battle().IsInBattle());
    // The link stays down, so that the state after the loss can be looked at.
    CutAndRestore(false);
    EXPECT_EQ(MainPlayer()->lastLogoutTime(), OmbrixTime::timestamp());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::NetDisconnectPanel));
    EXPECT_FALSE(battle().IsInBattle());
    EXPECT_EQ(battle().GetBattleResultType(), BattleResultType::None) << "ended without a result";
    net.Reconnect();
    Settle();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::NetDisconnectPanel)) << "a connect closes it";

    // A kick opens the panel before the link goes.
    MainPlayer()->SetLastLogoutTime(kEarlier);
    // With the panel already open the loss counts as known, so the cut below must leave the old
    // logout time alone.
    OpenPanel(PanelEnum::NetDisconnectPanel, {NetworkEventType::KickPlayer});
    CutAndRestore();
    EXPECT_EQ(MainPlayer()->lastLogoutTime(), kEarlier);

    LoginManager::Inst().SetRelogin(true);
    CutAndRestore(false);
    // The flag lives in a shared manager, so it is reset at once and not left set for other tests.
    LoginManager::Inst().SetRelogin(false);
    EXPECT_EQ(MainPlayer()->lastLogoutTime(), kEarlier);
    // During a relogin the loss is expected: no stamp and no panel, though the link is still down.
    EXPECT_FALSE(HasPanelOpened(PanelEnum::NetDisconnectPanel));
}

}  // namespace
}  // namespace ombrix
