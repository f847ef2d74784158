#include "game/net/game_net_manager.h"

#include <gmock/gmock.h>

#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "game/net/handlers/match_msg_sender.h"
#include "game/types/event_types.h"
#include "sandbox/answers.h"
#include "sandbox/game_server.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

TEST(GameNetManager, EveryConnectRunsTheContinuationAndAnnouncesItself) {
    sandbox::GameServer server({}, sandbox::Answers());
    auto& net = GameNetManager::Inst();
    const auto settle = [&] {
        sys::WaitUntilSettled();
        net.Update();
        sys::WaitUntilSettled();
        server.Update();
    };
    int announced = 0;
    const ListenerID listener = AddListener<EventTypes::NetReconnect>([&] { ++announced; });

    net.ConnectToServer(sys::kLoopbackAddress, server.port(), MatchMsgSender::SendQuitMatch);
    MatchMsgSender::SendStartMatch(CrossMatchType::XianMoDaZhan);  // Lost: the attempt is still under way.
    settle();
    EXPECT_THAT(server.TakeReceived(), testing::ElementsAre(FromHex("00 04 08 01")));
    const int timers = TimerManager::Inst().timerCount();

    server.Drop();
    settle();
    EXPECT_FALSE(net.HasConnected());

    net.Reconnect();
    settle();
    net.Reconnect();  // Ignored: the connection is up.
    settle();
    EXPECT_THAT(server.TakeReceived(), testing::ElementsAre(FromHex("00 04 08 01")));
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(TimerManager::Inst().timerCount(), timers) << "one chain of pings";

    net.Close();
    EventManager::Inst().RemoveListener(listener);
}

}  // namespace
}  // namespace ombrix
