#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "engine/core/byte_array.h"
#include "engine/network/net_packet.h"
#include "host/system/socket.h"
#include "host/system/worker.h"

namespace ombrix {

/// A TCP client for framed messages. Threads of its own connect, send and receive; everything public, the callbacks
/// and the message handlers belong to the main thread.
class OmbrixTcpNetwork {
public:
    using ConnectCallback = std::function<void(bool connected, const std::string& error)>;
    using CloseCallback = std::function<void()>;

    /// The largest frames that can be sent and received.
    static constexpr i32 kSendBufferSize = 65'535;
    static constexpr i32 kRecvBufferSize = 2'097'152;
    /// With this many messages waiting for `Update`, reading pauses and the peer is held back.
    static constexpr size_t kMaxQueuedMessages = 65'536;

    OmbrixTcpNetwork();
    ~OmbrixTcpNetwork();

    /// Starts an attempt, whose outcome a later `Update` reports. An attempt under way to the same endpoint goes on
    /// instead; any other attempt or connection ends unreported, and unsent frames are dropped.
    void Connect(const std::string& host, i32 port, ConnectCallback onConnected, CloseCallback onClose);
    /// Another attempt with the last endpoint and callbacks, unless one is under way. Unsent frames are kept.
    void Reconnect();
    /// If a connection was up, the next `Update` reports its loss.
    void Close();

    /// Queues a frame. False without a usable connection, and for a frame above `kSendBufferSize`.
    bool Send(const OmbrixNetMessage& msg);
    /// The same for raw bytes, behind a little-endian u16 length that counts itself.
    bool Send(std::span<const u8> bytes);

    /// Call once a frame: runs the callbacks that are due, then the handlers of the messages received.
    void Update();

    bool connected() const { return !_isConnecting && _socket && _socket->connected(); }

    i32 sendQueueMsgCount() const;
    i32 recvQueueMsgCount() const;
    i32 sendTotalCount() const { return _sendTotalCount; }
    i32 recvTotalCount() const { return _recvTotalCount; }
    i32 sendTotalSize() const { return _sendTotalSize; }
    i32 recvTotalSize() const { return _recvTotalSize; }

private:
    void StartAttempt();
    void StopThreads();
    bool ReportAttempt();
    void ReportLoss();
    void RunHandlers();
    bool canSend() const { return connected() && !_isRemoteDisconnect; }
    bool Enqueue(ByteArray frame);

    void SendLoop();
    void FillSendBuffer();

    void RecvLoop();
    void CutFrames();
    void KeepUnfinishedFrame(i32 start);
    void Deliver(OmbrixNetPacket packet);

    sys::Endpoint _remotePoint;
    ConnectCallback _connCallback;
    CloseCallback _closeCallback;
    std::unique_ptr<sys::Socket> _socket;  // replaced only while no thread runs
    std::string _connErrInfo;              // published by `_isConnectCompleted`

    bool _isConnecting = false;
    std::atomic<bool> _isConnectCompleted = false;  // stays set until the failure or the loss is reported
    std::atomic<bool> _isRemoteDisconnect = false;
    std::atomic<bool> _closed = false;

    mutable std::mutex _sendLock;
    std::deque<ByteArray> _sendQueue;
    sys::Signal _frameQueued;
    ByteArray _sendBuffer{kSendBufferSize};

    mutable std::mutex _recvLock;
    std::deque<OmbrixNetPacket> _recvBackQueue;
    std::deque<OmbrixNetPacket> _recvFrontQueue;  // the main thread's, so not locked
    sys::Signal _queuesSwapped;
    // It grows to `kRecvBufferSize` only for a frame that needs it: a store of that size, filled at once, would be
    // resident all the time.
    static constexpr i32 kFirstRecvBufferSize = 65'536;
    ByteArray _recvBuffer{kFirstRecvBufferSize};

    std::atomic<i32> _sendTotalCount = 0;
    std::atomic<i32> _recvTotalCount = 0;
    std::atomic<i32> _sendTotalSize = 0;
    std::atomic<i32> _recvTotalSize = 0;

    sys::Worker _connThread;
    sys::Worker _sendThread;
    sys::Worker _recvThread;
};

}  // namespace ombrix
