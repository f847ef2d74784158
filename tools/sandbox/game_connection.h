#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "host/system/socket.h"
#include "host/system/worker.h"

namespace ombrix::sandbox {

/// One client of the game port. A worker cuts what it sends into frames, which the main thread collects.
class GameConnection {
public:
    struct Arrivals {
        std::vector<sys::Bytes> frames;
        bool ended = false;  ///< The client has gone, or sent something that is no frame.
    };

    explicit GameConnection(std::unique_ptr<sys::Socket> socket);
    /// Ends the connection; what was sent before still arrives.
    ~GameConnection();

    Arrivals TakeArrivals();
    void Send(std::span<const u8> bytes);

private:
    void ReceiveUntilEnded();
    /// Moves the whole frames at the front of `pending` to the arrivals. False when the stream cannot be cut.
    bool CutFrames(sys::Bytes& pending);

    std::unique_ptr<sys::Socket> _socket;
    std::mutex _lock;
    Arrivals _arrivals;
    sys::Worker _reader;
};

}  // namespace ombrix::sandbox
