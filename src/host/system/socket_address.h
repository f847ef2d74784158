#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string>

#include "host/base/types.h"

namespace ombrix::sys {

/// An address in the form the system's socket calls take. Private to the host.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;

    /// From a numeric IPv4 or IPv6 address; asks no name server.
    static std::optional<SocketAddress> Parse(const std::string& address, u16 port = 0);
    /// From an address or a host name, whose first address it takes. May block.
    static std::optional<SocketAddress> Resolve(const std::string& host);

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
    int family() const { return storage.ss_family; }
    u16 port() const;
    /// The address alone, in numeric form.
    std::string ToString() const;
};

}  // namespace ombrix::sys
