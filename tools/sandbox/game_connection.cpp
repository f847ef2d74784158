/*
 * Reads a client's bytes on a worker and cuts them into frames by the size in each header. Whole
 * frames gather in `_arrivals` under the lock until `TakeArrivals` empties it; a part of a frame
 * waits in `pending` for the next chunk. The reader stops at the end of the stream or at a size it
 * cannot accept, and then marks the arrivals as ended.
 */
#include "sandbox/game_connection.h"

#include <array>
#include <utility>

#include "engine/core/byte_array.h"
#include "engine/network/net_header.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kMaxRequestSize = 65535;

}  // namespace

GameConnection::GameConnection(std::unique_ptr<sys::Socket> socket)
    : _socket(std::move(socket)), _reader([this] { ReceiveUntilEnded(); }) {}

// The reader is the last member, so it is destroyed before the socket, lock and arrivals it uses.
GameConnection::~GameConnection() {
    _socket->Shutdown();
}

GameConnection::Arrivals GameConnection::TakeArrivals() {
    const std::lock_guard guard(_lock);
    return {std::exchange(_arrivals.frames, {}), _arrivals.ended};
}

void GameConnection::Send(std::span<const u8> bytes) {
    // A failure here also ends the reader, which reports it.
    _socket->Send(bytes);
}

void GameConnection::ReceiveUntilEnded() {
    sys::Bytes pending;
    std::array<u8, 4096> chunk;
    while (const size_t count = _socket->Receive(chunk).bytes) {
        pending.insert(pending.end(), chunk.begin(), chunk.begin() + count);
        if (!CutFrames(pending)) break;
    }
    const std::lock_guard guard(_lock);
    _arrivals.ended = true;
}

bool GameConnection::CutFrames(sys::Bytes& pending) {
    ByteArray stream(pending);
    i32 start = 0;
    while (true) {
        OmbrixNetHeader header;
        header.Read(stream);
        if (stream.hasError()) break;
        // A size of 0 would leave `start` where it is and loop for ever.
        if (header.packetSize() == 0 || header.packetSize() > kMaxRequestSize) return false;
        const auto size = static_cast<i32>(header.packetSize());
        // The size covers the header too: of a 100-byte frame with 60 bytes here, all 60 stay in
        // `pending`.
        if (!stream.CanRead(start, size)) break;

        const std::lock_guard guard(_lock);
        _arrivals.frames.emplace_back(pending.begin() + start, pending.begin() + start + size);
        start += size;
        stream.SetPosition(start);
    }
    pending.erase(pending.begin(), pending.begin() + start);
    return true;
}

}  // namespace ombrix::sandbox
