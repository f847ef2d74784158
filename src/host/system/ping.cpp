/*
 * Measures one echo round trip on a detached worker, since resolving the host and waiting for the
 * reply both block. The worker and the Ping share the outcome, through which the result comes
 * back.
 */
#include "host/system/ping.h"

#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "host/system/socket_address.h"
#include "host/system/worker.h"

namespace ombrix::sys {
namespace {

constexpr int kTimeOutMs = 4000;

/// On a datagram ICMP socket the system fills in the identifier and the checksum and passes on only our replies.
int Exchange(int descriptor, SocketAddress& target) {
    using namespace std::chrono;
    std::array<u8, sizeof(icmphdr)> packet{};
    // The type is the first byte in both ICMP versions; code and sequence number can stay zero.
    packet[0] = target.family() == AF_INET6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;

    const auto start = steady_clock::now();
    pollfd readable{.fd = descriptor, .events = POLLIN};
    // Each step runs only if the one before succeeded. MSG_DONTWAIT keeps recv from blocking
    // without a limit should poll report data that is then dropped.
    const bool answered = ::sendto(descriptor, packet.data(), packet.size(), 0, target.get(), target.size) > 0 &&
                          ::poll(&readable, 1, kTimeOutMs) > 0 &&
                          ::recv(descriptor, packet.data(), packet.size(), MSG_DONTWAIT) > 0;
    if (!answered) return Ping::kFailed;
    // Whole milliseconds, rounded down: 12.9 ms gives 12.
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

int MeasureRoundTrip(const std::string& host) {
    auto target = SocketAddress::Resolve(host);
    if (!target) return Ping::kFailed;
    const int protocol = target->family() == AF_INET6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
    const int descriptor = ::socket(target->family(), SOCK_DGRAM | SOCK_CLOEXEC, protocol);
    if (descriptor < 0) return Ping::kFailed;
    const int time = Exchange(descriptor, *target);
    ::close(descriptor);
    return time;
}

}  // namespace

Ping::Ping(std::string host) {
    // The lambda holds its own reference to the outcome, so the worker can still store its result
    // after the Ping is destroyed.
    Worker([host = std::move(host), outcome = _outcome] {
        outcome->time = MeasureRoundTrip(host);
        // Set last, so whoever sees `done` also sees the final time.
        outcome->done = true;
    }).Detach();
}

bool Ping::isDone() const {
    SyncWithWorkers();
    return _outcome->done;
}

}  // namespace ombrix::sys
