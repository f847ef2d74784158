/*
 * Wraps one TCP client and adds the game's reactions to it. `ConnectToServer` gives the client two
 * callbacks, which lead to `OnConnect` and `OnClose`. A successful connect runs the stored
 * handler, announces itself, starts the pings and closes the disconnect panel; a loss ends a
 * running battle and opens that panel.
 */
#include "game/net/game_net_manager.h"

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "engine/network/tcp_network.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/net/handlers/net_msg_register.h"
#include "game/net/login_manager.h"
#include "game/player/player_unit.h"
#include "game/types/account_enums.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "host/system/ping.h"

namespace ombrix {
namespace {

constexpr u32 kPingIntervalMs = 5000;

}  // namespace

GameNetManager::GameNetManager() : _tcpClient(std::make_unique<OmbrixTcpNetwork>()) {
    NetMsgRegister::Register();
}

GameNetManager::~GameNetManager() = default;

void GameNetManager::ConnectToServer(const std::string& ip, i32 port, std::function<void()> connect) {
    // Both values are needed again later: `OnConnect` runs the handler after each reconnect, and
    // `PingServer` pings the address.
    _connHandler = std::move(connect);
    _ip = ip;
    _tcpClient->Connect(
        ip, port, [this](bool isConnected, const std::string&) { OnConnect(isConnected); }, [this] { OnClose(); });
}

void GameNetManager::Reconnect() {
    if (!HasConnected()) _tcpClient->Reconnect();
}

void GameNetManager::Close() {
    _tcpClient->Close();
}

bool GameNetManager::HasConnected() const {
    return _tcpClient->connected();
}

void GameNetManager::SendMsg(const OmbrixNetMessage& message) {
    if (_sendObserver) _sendObserver(message);
    _tcpClient->Send(message);
}

void GameNetManager::Update() {
    _tcpClient->Update();
    // Until a ping is done, `GetPing` goes on reporting the previous result.
    if (_ping && _ping->isDone()) {
        _lastPingValue = _ping->time();
        _ping.reset();
    }
}

std::string GameNetManager::GetPingString() const {
    return Format("PING:{0}", _lastPingValue);
}

void GameNetManager::OnConnect(bool isConnected) {
    // Retrying is the disconnect panel's business.
    if (!isConnected) return;
    if (_connHandler) _connHandler();
    Dispatch<EventTypes::NetReconnect>(true, false);
    PingServer();
    ClosePanel(PanelEnum::NetDisconnectPanel);
}

void GameNetManager::OnClose() {
    // With the relogin flag set, as `GameMain::Destroy` does before it closes the link, the loss
    // is expected and nothing below may run.
    if (LoginManager::Inst().GetRelogin()) return;

    const Ref<PlayerUnit> player = MainPlayer();
    // If the panel is open already, the logout time stays as it is, so a further loss does not
    // move it.
    if (player && !HasPanelOpened(PanelEnum::NetDisconnectPanel)) player->SetLastLogoutTime(OmbrixTime::timestamp());
    if (BattleManager::Inst().IsInBattle()) BattleManager::Inst().EndBattle(BattleResultType::None, true);
    // After a kick the panel is open already, and stays in that mode.
    OpenPanel(PanelEnum::NetDisconnectPanel, {NetworkEventType::ServerDisconnect});
}

void GameNetManager::PingServer() {
    // A ping still unfinished after 5000 ms is replaced here, and its time never reaches
    // `_lastPingValue`.
    _ping = std::make_unique<sys::Ping>(_ip);
    // One chain of pings, however often the client reconnects.
    CancelTimer(_pingTimer);
    // The callback is `PingServer` itself, so each round arms the next.
    _pingTimer = TimerManager::Inst().AddListener([this] { PingServer(); }, kPingIntervalMs, 1);
}

}  // namespace ombrix
