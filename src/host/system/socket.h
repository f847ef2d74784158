#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>

#include "host/system/bytes.h"

namespace ombrix::sys {

inline constexpr char kLoopbackAddress[] = "127.0.0.1";

/// A numeric IPv4 or IPv6 address with a port.
struct Endpoint {
    std::string address;
    u16 port = 0;

    bool operator==(const Endpoint&) const = default;
};

/// The outcome of a socket operation.
struct SocketResult {
    size_t bytes = 0;
    std::string error;  ///< The system's text; empty on success.

    bool ok() const { return error.empty(); }
};

struct Traffic;

/// A blocking TCP connection with Nagle's algorithm off. One thread may send while another receives, and any
/// thread may shut it down. A Worker that waits in Receive counts as idle (see worker.h).
class Socket {
public:
    Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    /// Blocks until the attempt ends or Shutdown is called. A socket connects once.
    SocketResult Connect(const Endpoint& remote);
    /// Writes all of `bytes`.
    SocketResult Send(ByteView bytes);
    /// Waits for at least one byte. No bytes and no error: the stream has ended.
    SocketResult Receive(std::span<u8> buffer);
    /// Ends the connection, or the attempt, and wakes whoever waits on it. Bytes already sent still arrive.
    void Shutdown();

    /// From a successful Connect until an error or Shutdown.
    bool connected() const { return _connected && !_shutDown; }

private:
    friend class Listener;

    std::string AwaitConnection(int descriptor) const;
    void Adopt(int descriptor);
    SocketResult Fail(size_t bytes, int code);

    std::atomic<int> _descriptor = -1;
    std::atomic<bool> _connected = false;
    std::atomic<bool> _shutDown = false;
    std::shared_ptr<Traffic> _incoming;
    std::shared_ptr<Traffic> _outgoing;
};

/// Accepts TCP connections on the loopback address. A Worker that waits in Accept counts as idle.
class Listener {
public:
    /// Port 0 lets the system pick. Throws std::system_error when the port cannot be had.
    explicit Listener(u16 port = 0);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    u16 port() const { return _port; }

    /// Waits for the next connection; null once shut down.
    std::unique_ptr<Socket> Accept();
    /// Refuses further connections and wakes Accept. Safe from any thread.
    void Shutdown();

private:
    friend class Socket;
    struct Lobby;

    int _descriptor = -1;
    u16 _port = 0;
    std::atomic<bool> _shutDown = false;
    std::shared_ptr<Lobby> _lobby;
};

}  // namespace ombrix::sys
