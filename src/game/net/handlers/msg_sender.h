#pragma once

#include "engine/network/net_message.h"

namespace ombrix {

/// Base of the request senders. They keep no state and check nothing: an argument wider than its field is cut to the
/// field's low bits, and a request made while the connection is down is lost without notice.
class MsgSender {
public:
    static void Send(const OmbrixNetMessage& message);

    template <MessageRecord T>
    static void Send(T request) {
        Send(NetMessage(std::move(request)));
    }
};

}  // namespace ombrix
