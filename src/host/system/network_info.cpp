/*
 * Answers questions about hosts and about this machine's links. Name and address queries go
 * through SocketAddress, while the hardware address and the reachability both come from a fresh
 * walk over the system's interface list, so nothing is cached between calls.
 */
#include "host/system/network_info.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <span>
#include <vector>

#include "host/system/socket_address.h"

namespace ombrix::sys {
namespace {

struct Interface {
    std::string name;
    std::string hardwareAddress;

    // Goes by name prefix alone: "wwan0" and "rmnet0" count as modems, "wlan0" and "eth0" do not.
    bool isModem() const { return name.starts_with("ww") || name.starts_with("rmnet"); }
};

std::vector<Interface> InterfacesThatAreUp() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return {};

    std::vector<Interface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // The system lists an interface once per address, and an entry may have none. Keeping only
        // the link-layer entries avoids counting an interface again for its IP addresses.
        if (!isUp || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The reported length is capped at the size of the array, so the span cannot run past it.
        const std::span address(link->sll_addr, std::min<size_t>(link->sll_halen, sizeof link->sll_addr));
        interfaces.push_back({entry->ifa_name, fmt::format("{:02X}", fmt::join(address, ""))});
    }
    ::freeifaddrs(first);
    return interfaces;
}

}  // namespace

std::string ResolveHost(const std::string& host) {
    const auto address = SocketAddress::Resolve(host);
    return address ? address->ToString() : std::string();
}

bool IsIPv6Address(const std::string& text) {
    const auto address = SocketAddress::Parse(text);
    return address && address->family() == AF_INET6;
}

std::string LocalHostName() {
    // The extra zeroed byte keeps the name terminated even if gethostname fills the rest.
    std::array<char, HOST_NAME_MAX + 1> name{};
    return ::gethostname(name.data(), HOST_NAME_MAX) == 0 ? name.data() : "";
}

std::string LocalHardwareAddress() {
    const auto interfaces = InterfacesThatAreUp();
    return interfaces.empty() ? std::string() : interfaces.front().hardwareAddress;
}

Reachability CurrentReachability() {
    const auto interfaces = InterfacesThatAreUp();
    // Must come first: all_of is true for an empty list and would report mobile data.
    if (interfaces.empty()) return Reachability::None;
    // One link that is not a modem is enough for LocalNetwork, so "wwan0" with "eth0" gives that.
    return std::ranges::all_of(interfaces, &Interface::isModem) ? Reachability::MobileData : Reachability::LocalNetwork;
}

}  // namespace ombrix::sys
