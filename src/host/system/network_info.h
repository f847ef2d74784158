#pragma once

#include <string>

namespace ombrix::sys {

enum class Reachability { None, MobileData, LocalNetwork };

/// The first address of a host, in numeric form; an address stands for itself. Empty when there is none. May block.
std::string ResolveHost(const std::string& host);
bool IsIPv6Address(const std::string& text);

std::string LocalHostName();
/// Twelve upper-case hexadecimal digits for the first interface that is up, loopback aside; empty when there is none.
std::string LocalHardwareAddress();
/// The best kind of link that is up.
Reachability CurrentReachability();

}  // namespace ombrix::sys
