#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/singleton.h"
#include "engine/time/timer_node.h"
#include "host/base/types.h"

namespace ombrix {

class OmbrixNetMessage;
class OmbrixTcpNetwork;

namespace sys {
class Ping;
}

/// Owns the connection to the game server and turns its coming and going into game reactions. Making it registers
/// every server message. Main thread only.
class GameNetManager : public OmbrixSingleton<GameNetManager> {
public:
    using SendObserver = std::function<void(const OmbrixNetMessage&)>;

    GameNetManager();
    ~GameNetManager();

    /// `connect` runs after every successful connect, reconnects included. A failed attempt is silent.
    void ConnectToServer(const std::string& ip, i32 port, std::function<void()> connect);
    /// A new attempt to the last endpoint, unless the connection is up.
    void Reconnect();
    void DoReconnect() { Reconnect(); }
    /// If a connection was up, its loss is reported by the next `Update`.
    void Close();
    bool HasConnected() const;

    /// Without a connection the message is lost.
    void SendMsg(const OmbrixNetMessage& message);
    /// Shows `observer` every request, whether or not it goes out; null ends that.
    void SetSendObserver(SendObserver observer) { _sendObserver = std::move(observer); }

    /// Once a frame: connection results and message handlers all run in here.
    void Update();

    /// The last round trip in milliseconds; negative when that ping failed.
    i32 GetPing() const { return _lastPingValue; }
    std::string GetPingString() const;
    std::string GetNetData() const { return {}; }

private:
    void OnConnect(bool isConnected);
    void OnClose();
    void PingServer();

    std::unique_ptr<OmbrixTcpNetwork> _tcpClient;
    std::string _ip;
    std::function<void()> _connHandler;
    SendObserver _sendObserver;
    std::unique_ptr<sys::Ping> _ping;
    TimerHandle _pingTimer;
    i32 _lastPingValue = 0;
};

}  // namespace ombrix
