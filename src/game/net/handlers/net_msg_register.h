#pragma once

#include "engine/network/net_packet_pool.h"

namespace ombrix {

/// Ties every server message to its number and its handler.
class NetMsgRegister {
public:
    /// Once, before the first connection.
    static void Register();

    template <class T>
    static void OnRegister(auto mainProtocol, auto subProtocol, void (*handler)(const T&)) {
        OmbrixNetPacketPool::RegisterNetPacket<T>(mainProtocol, subProtocol, handler);
    }
};

}  // namespace ombrix
