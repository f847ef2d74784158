#pragma once

#include <string>
#include <vector>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "support/engine/hex.h"

namespace ombrix {

/// The game connection without a socket: for as long as it lives it keeps the frames that the client sends, and it
/// hands server frames to their registered handlers.
///
///     FakeLink link;
///     link.Push(S2CMailNoticeMsg{});
///     EXPECT_THAT(link.TakeSent(), ElementsAre("00 04 04 05"));
class FakeLink {
public:
    FakeLink();
    FakeLink(const FakeLink&) = delete;
    FakeLink& operator=(const FakeLink&) = delete;
    ~FakeLink();

    /// Runs the handler of one frame, at once. False when the frame carried no registered message.
    bool PushFrame(std::vector<u8> frame);
    bool PushHex(std::string_view frame) { return PushFrame(FromHex(frame)); }

    template <MessageRecord T>
    bool Push(T message) {
        return PushFrame(BuildFrame(std::move(message)));
    }

    /// Every frame sent and not yet taken, in order, as `Hex` writes them.
    std::vector<std::string> TakeSent();

    /// Only the requests of one kind, decoded; the others stay.
    template <MessageRecord T>
    std::vector<T> Take() {
        std::vector<T> requests;
        for (ByteArray& body : TakeBodies(T::kKey)) requests.push_back(ReadMessage<T>(body));
        return requests;
    }
    /// The numerical requests of one type; those of other types are taken as well.
    std::vector<C2SUpdateNumericalMsg> TakeNumericals(NumericalType type) {
        std::vector<C2SUpdateNumericalMsg> found;
        for (const auto& request : Take<C2SUpdateNumericalMsg>()) {
            if (request.type == type) found.push_back(request);
        }
        return found;
    }

private:
    struct Sent {
        u16 key = 0;
        std::vector<u8> frame;
    };

    std::vector<ByteArray> TakeBodies(u16 key);

    std::vector<Sent> _sent;
};

}  // namespace ombrix
