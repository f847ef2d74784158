#include <deque>
#include <memory>

#include "engine/core/debug.h"
#include "engine/network/tcp_network.h"

namespace ombrix {
namespace {

struct RemoteLog {
    std::string ip;
    i32 port = 0;
    std::unique_ptr<OmbrixTcpNetwork> connection;
    std::deque<std::string> waiting;
} remoteLog;

}  // namespace

void OmbrixDebug::SetRemoteLogAddr(std::string ip, i32 port) {
    remoteLog.ip = std::move(ip);
    remoteLog.port = port;
}

void OmbrixDebug::SendToRemote(std::string log) {
    if (!IsEnable(LogType::RemoteLog)) {
        remoteLog.waiting.clear();
        return;
    }
    if (remoteLog.ip.empty() || remoteLog.port == 0) return;

    if (!remoteLog.connection) {
        remoteLog.connection = std::make_unique<OmbrixTcpNetwork>();
        remoteLog.connection->Connect(remoteLog.ip, remoteLog.port, OnLogNetConnect, OnLogNetDisconnect);
    }
    remoteLog.waiting.push_back(std::move(log));
    if (remoteLog.connection->connected()) OnSendLogToRemote();
}

void OmbrixDebug::Update() {
    if (remoteLog.connection) remoteLog.connection->Update();
}

void OmbrixDebug::Destroy() {
    if (const auto connection = std::move(remoteLog.connection)) connection->Close();
}

// A text that the connection refuses, one too long for a frame for instance, is dropped.
void OmbrixDebug::OnSendLogToRemote() {
    for (const std::string& log : std::exchange(remoteLog.waiting, {})) remoteLog.connection->Send(sys::AsBytes(log));
}

void OmbrixDebug::OnLogNetConnect(bool connected, const std::string&) {
    if (connected) {
        OnSendLogToRemote();
    } else {
        OnLogNetDisconnect();
    }
}

void OmbrixDebug::OnLogNetDisconnect() {
    remoteLog.connection->Reconnect();
}

}  // namespace ombrix
