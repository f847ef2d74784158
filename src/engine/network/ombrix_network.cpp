/*
 * Passes each question about addresses and the device's link on to the `sys` layer and keeps no
 * answer, so each call asks anew.
 */
#include "engine/network/ombrix_network.h"

#include "host/system/network_info.h"

namespace ombrix {

std::string OmbrixNetwork::GetIP(const std::string& host) {
    return sys::ResolveHost(host);
}

bool OmbrixNetwork::IsIPv6(const std::string& ip) {
    return sys::IsIPv6Address(ip);
}

std::string OmbrixNetwork::GetLocalHostName() {
    return sys::LocalHostName();
}

std::string OmbrixNetwork::GetLocalIP() {
    // The device's own name goes through the same lookup as a foreign host, so it can take as
    // long.
    return GetIP(GetLocalHostName());
}

std::string OmbrixNetwork::GetLocalMac() {
    return sys::LocalHardwareAddress();
}

ConnectType OmbrixNetwork::GetConnectType() {
    switch (sys::CurrentReachability()) {
        case sys::Reachability::MobileData: return ConnectType::GPRS;
        case sys::Reachability::LocalNetwork: return ConnectType::WIFI;
        default: return ConnectType::None;
    }
}

}  // namespace ombrix
