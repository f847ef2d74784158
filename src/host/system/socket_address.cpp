#include "host/system/socket_address.h"

#include <netdb.h>

#include <array>
#include <cstring>

namespace ombrix::sys {
namespace {

std::optional<SocketAddress> LookUp(const std::string& host, u16 port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return std::nullopt;
    }
    SocketAddress address{.size = found->ai_addrlen};
    std::memcpy(&address.storage, found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    return address;
}

}  // namespace

std::optional<SocketAddress> SocketAddress::Parse(const std::string& address, u16 port) {
    return LookUp(address, port, AI_NUMERICHOST);
}

std::optional<SocketAddress> SocketAddress::Resolve(const std::string& host) {
    return LookUp(host, 0, 0);
}

u16 SocketAddress::port() const {
    if (family() == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&storage)->sin_port);
}

std::string SocketAddress::ToString() const {
    std::array<char, NI_MAXHOST> text{};
    ::getnameinfo(reinterpret_cast<const sockaddr*>(&storage), size, text.data(), text.size(), nullptr, 0,
                  NI_NUMERICHOST);
    return text.data();
}

}  // namespace ombrix::sys
