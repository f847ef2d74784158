/*
 * Runs a socket on worker threads while the main thread steers through `Update`. An attempt runs
 * on `_connThread`, which sets `_isConnectCompleted` last; `Update` then starts the send and
 * receive threads or reports the failure. Frames go from `Send` through `_sendQueue` to
 * `SendLoop`; received bytes are cut into packets that wait in `_recvBackQueue` until `Update`
 * swaps the queues and runs the handlers. The socket is replaced only after the threads have been
 * joined.
 */
#include "engine/network/tcp_network.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/network/ombrix_network.h"
#include "host/base/numbers.h"
#include "host/scene/guarded.h"

namespace ombrix {

OmbrixTcpNetwork::OmbrixTcpNetwork() = default;

OmbrixTcpNetwork::~OmbrixTcpNetwork() {
    StopThreads();
}

void OmbrixTcpNetwork::Connect(const std::string& host, i32 port, ConnectCallback onConnected, CloseCallback onClose) {
    // An unknown host leaves the address empty and an impossible port becomes 0: either way the attempt fails.
    sys::Endpoint remote{OmbrixNetwork::GetIP(host), std::in_range<u16>(port) ? static_cast<u16>(port) : u16{0}};
    if (_isConnecting && !_closed && remote == _remotePoint) return;

    Close();
    _sendQueue.clear();  // they were meant for another server or account
    _remotePoint = std::move(remote);
    _connCallback = std::move(onConnected);
    _closeCallback = std::move(onClose);
    StartAttempt();
}

void OmbrixTcpNetwork::Reconnect() {
    if (_isConnecting) return;
    Close();
    StartAttempt();
}

// Callers close first, since this resets what the threads use. The flags must be set before the
// thread starts, or its `_isConnectCompleted` could be overwritten.
void OmbrixTcpNetwork::StartAttempt() {
    _closed = false;
    _isConnecting = true;
    _isConnectCompleted = false;
    _isRemoteDisconnect = false;
    _recvBuffer.SetLength(0);
    _socket = std::make_unique<sys::Socket>();
    _connThread = sys::Worker([this] {
        _connErrInfo = _socket->Connect(_remotePoint).error;
        _isConnectCompleted = true;
    });
}

// An attempt cut off here still ends as a failure in the next `Update`, unless `Connect` starts
// another first: `_isConnecting` stays set, and the joined thread has set `_isConnectCompleted`.
void OmbrixTcpNetwork::Close() {
    if (!_socket) return;
    sys::SyncWithWorkers();
    StopThreads();
    _socket.reset();
}

void OmbrixTcpNetwork::StopThreads() {
    // Set first, so that a thread woken by the shutdown or a signal sees it and leaves its loop.
    // The joins come last, because a thread still waiting would hold them up.
    _closed = true;
    if (_socket) _socket->Shutdown();
    _frameQueued.Raise();
    _queuesSwapped.Raise();
    _connThread.Join();
    _sendThread.Join();
    _recvThread.Join();
}

bool OmbrixTcpNetwork::Send(const OmbrixNetMessage& msg) {
    if (!canSend()) return false;
    ByteArray frame;
    OmbrixNetPacket(msg).Write(frame);
    return Enqueue(std::move(frame));
}

bool OmbrixTcpNetwork::Send(std::span<const u8> bytes) {
    if (!canSend()) return false;
    ByteArray frame;
    // Five bytes get the length 7. Above 65,533 bytes the u16 would wrap, but such a frame exceeds
    // `kSendBufferSize` and `Enqueue` refuses it.
    frame.WriteUInt16(static_cast<u16>(bytes.size() + sizeof(u16)));
    frame.WriteBytes(bytes);
    frame.SetPosition(0);
    return Enqueue(std::move(frame));
}

bool OmbrixTcpNetwork::Enqueue(ByteArray frame) {
    // A larger frame would not fit even into an empty send buffer and would hold up the queue
    // behind it.
    if (frame.bytesAvailable() > kSendBufferSize) {
        OmbrixDebug::Error("OmbrixNetwork: Send Error, package size[{0}] is too large.", frame.bytesAvailable());
        return false;
    }
    {
        const std::lock_guard guard(_sendLock);
        _sendQueue.push_back(std::move(frame));
    }
    _frameQueued.Raise();
    return true;
}

void OmbrixTcpNetwork::Update() {
    sys::SyncWithWorkers();
    if (_isConnecting && _isConnectCompleted && !ReportAttempt()) return;
    // `_isConnectCompleted` outlives a successful attempt, so without `_isConnecting` it means
    // that a connection was up.
    if (!_isConnecting && _isConnectCompleted && !canSend()) ReportLoss();
    RunHandlers();
}

// The callbacks run last and from a copy, because they may connect again.

bool OmbrixTcpNetwork::ReportAttempt() {
    // Cleared first, because `connected` is false while it is set.
    _isConnecting = false;
    const bool succeeded = connected();
    if (succeeded) {
        _sendThread = sys::Worker([this] { SendLoop(); });
        _recvThread = sys::Worker([this] { RecvLoop(); });
    } else {
        // Otherwise the next `Update` would report a loss as well.
        _isConnectCompleted = false;
    }
    if (const auto callback = _connCallback) callback(succeeded, std::string(_connErrInfo));
    sys::SyncWithWorkers();
    return succeeded;
}

void OmbrixTcpNetwork::ReportLoss() {
    Close();
    _isConnectCompleted = false;
    _isRemoteDisconnect = false;
    if (const auto callback = _closeCallback) callback();
}

void OmbrixTcpNetwork::RunHandlers() {
    {
        const std::lock_guard guard(_recvLock);
        _recvFrontQueue.swap(_recvBackQueue);
    }
    // Only at this size can `Deliver` be waiting for room.
    if (_recvFrontQueue.size() >= kMaxQueuedMessages) _queuesSwapped.Raise();

    while (!_recvFrontQueue.empty()) {
        OmbrixNetPacket packet = std::move(_recvFrontQueue.front());
        _recvFrontQueue.pop_front();
        Guarded("a message handler", [&] { packet.Exec(); });
    }
}

i32 OmbrixTcpNetwork::sendQueueMsgCount() const {
    const std::lock_guard guard(_sendLock);
    return Count(_sendQueue);
}

i32 OmbrixTcpNetwork::recvQueueMsgCount() const {
    const std::lock_guard guard(_recvLock);
    return Count(_recvFrontQueue) + Count(_recvBackQueue);
}

void OmbrixTcpNetwork::SendLoop() {
    while (!_closed && _socket->connected()) {
        FillSendBuffer();
        if (_sendBuffer.length() == 0) {
            _frameQueued.Wait();
            continue;
        }
        const sys::SocketResult result = _socket->Send(_sendBuffer.bytes());
        _sendTotalSize += static_cast<i32>(result.bytes);
        _sendBuffer.SetLength(0);
        if (!result.ok() && !_closed) OmbrixDebug::Error("OmbrixNetwork: Send Error, {0}.", result.error);
    }
}

void OmbrixTcpNetwork::FillSendBuffer() {
    const std::lock_guard guard(_sendLock);
    // Packs whole frames, in order, into one send: of three frames of 30,000 bytes two go now, and
    // the third waits because only 5,535 bytes are left.
    while (!_sendQueue.empty() && _sendQueue.front().bytesAvailable() <= kSendBufferSize - _sendBuffer.length()) {
        _sendBuffer.WriteBytes(_sendQueue.front().unreadBytes());
        _sendQueue.pop_front();
        ++_sendTotalCount;
    }
}

void OmbrixTcpNetwork::RecvLoop() {
    while (!_closed && _socket->connected()) {
        const i32 kept = _recvBuffer.length();
        if (kept == _recvBuffer.capacity() && kept < kRecvBufferSize) {
            // The start of a frame fills the store: double it, up to the largest frame.
            ByteArray grown(std::min(kept * 2, kRecvBufferSize));
            grown.WriteBytes(std::span(_recvBuffer.buffer(), kept));
            _recvBuffer = std::move(grown);
        }
        const sys::SocketResult result =
            _socket->Receive(std::span(_recvBuffer.buffer(), _recvBuffer.capacity()).subspan(kept));
        if (!result.ok()) {
            if (!_closed) OmbrixDebug::Error("OmbrixNetwork: Recv Error, {0}.", result.error);
            return;
        }
        // Zero bytes mean that the peer has closed its side; `canSend` turns false and `Update`
        // reports the loss.
        if (result.bytes == 0) {
            _isRemoteDisconnect = true;
            return;
        }
        const auto count = static_cast<i32>(result.bytes);
        _recvTotalSize += count;
        _recvBuffer.SetLength(kept + count);
        CutFrames();
    }
}

/// Leaves in the buffer only the start of a frame whose end has not arrived.
void OmbrixTcpNetwork::CutFrames() {
    _recvBuffer.SetPosition(0);
    while (_recvBuffer.bytesAvailable() > 0) {
        const i32 start = _recvBuffer.position();
        // An error after `ReadHeader` is taken to mean that the header is incomplete, so one left
        // from an earlier read must not linger.
        _recvBuffer.SetHasError(false);
        OmbrixNetPacket packet;
        packet.ReadHeader(_recvBuffer);
        if (_recvBuffer.hasError()) return KeepUnfinishedFrame(start);

        const auto size = static_cast<i32>(packet.size());
        if (size > kRecvBufferSize) {
            OmbrixDebug::Error("OmbrixNetwork: Recv Error, package size[{0}] is too large.", size);
            return _socket->Shutdown();
        }
        // With 10 bytes in the buffer, a frame of 8 that starts at 4 has only 6 of them and waits.
        if (size > _recvBuffer.length() - start) return KeepUnfinishedFrame(start);

        const bool holdsHeader = packet.header().holdsHeader();
        if (packet.ReadBody(_recvBuffer)) Deliver(std::move(packet));
        if (!holdsHeader) break;  // there is no telling where the next frame begins
        // Goes by the frame's own size and not by where `ReadBody` stopped, so one badly read body
        // does not shift the frames after it.
        _recvBuffer.SetPosition(start + size);
    }
    _recvBuffer.SetLength(0);
}

void OmbrixTcpNetwork::KeepUnfinishedFrame(i32 start) {
    const i32 count = _recvBuffer.length() - start;
    _recvBuffer.MoveBytes(0, start, count);
    _recvBuffer.SetLength(count);
}

void OmbrixTcpNetwork::Deliver(OmbrixNetPacket packet) {
    std::unique_lock guard(_recvLock);
    // Waiting without the lock lets `RunHandlers` swap the queues. On closing, the packet is
    // queued even above the limit, so it is kept and the thread can be joined.
    while (_recvBackQueue.size() >= kMaxQueuedMessages && !_closed) {
        guard.unlock();
        _queuesSwapped.Wait();
        guard.lock();
    }
    _recvBackQueue.push_back(std::move(packet));
    ++_recvTotalCount;
}

}  // namespace ombrix
