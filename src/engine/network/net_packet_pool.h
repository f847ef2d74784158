#pragma once

#include <functional>
#include <memory>

#include "engine/network/net_header.h"
#include "engine/network/net_message.h"

namespace ombrix {

using NetHandler = std::function<void(OmbrixNetMessage&)>;

/// Maps the key of each server message to its class and handler. Filled at start-up, before any connection exists,
/// and only read afterwards, so the receive thread needs no lock.
class OmbrixNetPacketPool {
public:
    /// `handler` takes a `T`: a catalogue record, or a class derived from `OmbrixNetMessage`.
    /// The first registration of a key wins.
    template <class T>
    static void RegisterNetPacket(auto mainProtocol, auto subProtocol, auto handler) {
        using Message = typename MessageOf<T>::Type;
        Register(
            OmbrixNetHeader::BuildKey(static_cast<u8>(mainProtocol), static_cast<u8>(subProtocol)),
            []() -> std::unique_ptr<OmbrixNetMessage> { return std::make_unique<Message>(); },
            [handler](OmbrixNetMessage& message) { handler(static_cast<T&>(static_cast<Message&>(message))); });
    }

    /// A fresh message and its handler, which lives for the whole run; null and null for an unknown key.
    static std::unique_ptr<OmbrixNetMessage> BuildNetMessage(u8 main, u8 sub, const NetHandler*& handler);

private:
    using Factory = std::unique_ptr<OmbrixNetMessage> (*)();

    template <class T>
    struct MessageOf {
        using Type = T;
    };
    template <MessageRecord T>
    struct MessageOf<T> {
        using Type = NetMessage<T>;
    };

    static void Register(u16 key, Factory factory, NetHandler handler);
};

}  // namespace ombrix
