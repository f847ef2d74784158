#pragma once

#include <string>

#include "host/base/enum.h"

namespace ombrix {

OMBRIX_ENUM(ConnectType, u8, None, GPRS, WIFI);

/// What the device knows about addresses and its own link. A text is empty when there is no answer.
class OmbrixNetwork {
public:
    /// An address stands for itself; a name gives its first address, which may take a while.
    static std::string GetIP(const std::string& host);
    static bool IsIPv6(const std::string& ip);

    static std::string GetLocalHostName();
    static std::string GetLocalIP();
    static std::string GetLocalMac();
    static ConnectType GetConnectType();
};

}  // namespace ombrix
