#include "host/system/socket.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

#include "host/system/socket_address.h"
#include "host/system/worker.h"

namespace ombrix::sys {

/// One direction of a connection. When both ends are in this process they share it, and the reader then knows that
/// bytes are on their way before the system hands them over. With a peer elsewhere nothing ever counts as sent.
struct Traffic {
    std::atomic<u64> sent = 0;
    std::atomic<u64> received = 0;
    std::atomic<bool> ended = false;

    bool hasNews() const { return ended || sent > received; }
};

/// Where a socket of this process leaves its Traffic for the listener it connects to.
struct Listener::Lobby {
    struct Caller {
        std::shared_ptr<Traffic> toListener;
        std::shared_ptr<Traffic> fromListener;
    };

    static inline std::mutex lock;
    std::map<u16, Caller> callersByPort;
    std::atomic<bool> hasCallers = false;

    static std::map<u16, std::weak_ptr<Lobby>>& ByPort() {
        static auto& lobbies = *new std::map<u16, std::weak_ptr<Lobby>>;  // outlives listeners held in statics
        return lobbies;
    }

    static std::shared_ptr<Lobby> Find(const Endpoint& endpoint) {
        const std::lock_guard guard(lock);
        const auto found = ByPort().find(endpoint.port);
        return endpoint.address == kLoopbackAddress && found != ByPort().end() ? found->second.lock() : nullptr;
    }

    void Enter(u16 port, Caller caller) {
        const std::lock_guard guard(lock);
        callersByPort[port] = std::move(caller);
        hasCallers = true;
    }

    std::optional<Caller> Take(u16 port) {
        const std::lock_guard guard(lock);
        auto entry = callersByPort.extract(port);
        hasCallers = !callersByPort.empty();
        return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
    }
};

namespace {

/// How soon a connect attempt notices Shutdown.
constexpr int kConnectPollMs = 20;

std::string ErrorText(int code) {
    return std::generic_category().message(code);
}

void SwitchOn(int descriptor, int level, int option) {
    const int on = 1;
    ::setsockopt(descriptor, level, option, &on, sizeof on);
}

/// Binds to the loopback address and tells the port; nothing on failure.
std::optional<u16> BindToLoopback(int descriptor, u16 port) {
    SocketAddress address = *SocketAddress::Parse(kLoopbackAddress, port);
    if (::bind(descriptor, address.get(), address.size) != 0) return std::nullopt;
    if (::getsockname(descriptor, address.get(), &address.size) != 0) return std::nullopt;
    return address.port();
}

}  // namespace

Socket::Socket() : _incoming(std::make_shared<Traffic>()), _outgoing(std::make_shared<Traffic>()) {}

Socket::~Socket() {
    Shutdown();
    if (_descriptor >= 0) ::close(_descriptor);
}

SocketResult Socket::Connect(const Endpoint& remote) {
    auto address = SocketAddress::Parse(remote.address, remote.port);
    if (!address) return {.error = "No such host is known"};
    const int descriptor = ::socket(address->family(), SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) return {.error = ErrorText(errno)};

    const auto lobby = Listener::Lobby::Find(remote);
    const auto localPort = lobby ? BindToLoopback(descriptor, 0) : std::nullopt;
    if (localPort) lobby->Enter(*localPort, {_outgoing, _incoming});

    const bool started = ::connect(descriptor, address->get(), address->size) == 0 || errno == EINPROGRESS;
    const std::string error = started ? AwaitConnection(descriptor) : ErrorText(errno);
    if (!error.empty()) {
        if (localPort) lobby->Take(*localPort);
        ::close(descriptor);
        return {.error = error};
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    Adopt(descriptor);
    return {};
}

std::string Socket::AwaitConnection(int descriptor) const {
    pollfd writable{.fd = descriptor, .events = POLLOUT};
    while (::poll(&writable, 1, kConnectPollMs) <= 0) {
        if (_shutDown) return ErrorText(ECANCELED);
    }
    int code = 0;
    socklen_t size = sizeof code;
    ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &code, &size);
    return code == 0 ? std::string() : ErrorText(code);
}

void Socket::Adopt(int descriptor) {
    SwitchOn(descriptor, IPPROTO_TCP, TCP_NODELAY);
    _descriptor = descriptor;
    _connected = true;
    if (_shutDown) Shutdown();  // asked for while there was no descriptor to act on
}

SocketResult Socket::Send(ByteView bytes) {
    _outgoing->sent += bytes.size();
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::send(_descriptor, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (count >= 0) {
            done += static_cast<size_t>(count);
        } else if (errno != EINTR) {
            return Fail(done, errno);
        }
    }
    return {.bytes = done};
}

SocketResult Socket::Receive(std::span<u8> buffer) {
    ssize_t count = 0;
    int code = 0;
    do {
        const IdleScope idle([this] { return _shutDown || _incoming->hasNews(); });
        count = ::recv(_descriptor, buffer.data(), buffer.size(), 0);
        code = errno;
    } while (count < 0 && code == EINTR);

    if (count < 0) return Fail(0, code);
    _incoming->received += static_cast<u64>(count);
    return {.bytes = static_cast<size_t>(count)};
}

SocketResult Socket::Fail(size_t bytes, int code) {
    _connected = false;
    return {bytes, ErrorText(code)};
}

void Socket::Shutdown() {
    _shutDown = true;
    _outgoing->ended = true;
    // The descriptor stays open until destruction, so that a thread still using it cannot hit another file.
    if (_descriptor >= 0) ::shutdown(_descriptor, SHUT_RDWR);
}

Listener::Listener(u16 port)
    : _descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _lobby(std::make_shared<Lobby>()) {
    if (port != 0) SwitchOn(_descriptor, SOL_SOCKET, SO_REUSEADDR);
    const auto boundPort = BindToLoopback(_descriptor, port);
    if (!boundPort || ::listen(_descriptor, SOMAXCONN) != 0) {
        const int code = errno;
        ::close(_descriptor);
        throw std::system_error(code, std::generic_category(), "cannot listen on port " + std::to_string(port));
    }
    _port = *boundPort;
    const std::lock_guard guard(Lobby::lock);
    Lobby::ByPort()[_port] = _lobby;
}

Listener::~Listener() {
    Shutdown();
    ::close(_descriptor);
}

std::unique_ptr<Socket> Listener::Accept() {
    SocketAddress peer;
    int descriptor = -1;
    while (descriptor < 0) {
        const IdleScope idle([this] { return _shutDown || _lobby->hasCallers; });
        descriptor = ::accept4(_descriptor, peer.get(), &peer.size, SOCK_CLOEXEC);
        if (descriptor < 0 && errno != EINTR && errno != ECONNABORTED) return nullptr;
    }
    auto socket = std::make_unique<Socket>();
    if (auto caller = _lobby->Take(peer.port())) {
        socket->_incoming = std::move(caller->toListener);
        socket->_outgoing = std::move(caller->fromListener);
    }
    socket->Adopt(descriptor);
    return socket;
}

void Listener::Shutdown() {
    _shutDown = true;
    ::shutdown(_descriptor, SHUT_RDWR);
}

}  // namespace ombrix::sys
