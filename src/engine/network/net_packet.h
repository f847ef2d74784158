#pragma once

#include <memory>

#include "engine/network/net_packet_pool.h"

namespace ombrix {

/// One frame: a header, a message and, for a received one, the message's handler.
class OmbrixNetPacket {
public:
    /// For receiving: `ReadHeader`, then `ReadBody` once `size` bytes are there, then `Exec` on the main thread.
    OmbrixNetPacket() = default;
    /// For sending: `message` must live until `Write` returns.
    explicit OmbrixNetPacket(const OmbrixNetMessage& message);

    const OmbrixNetHeader& header() const { return _header; }
    u32 size() const { return _header.packetSize(); }

    /// On return the frame runs from the buffer's cursor to its end.
    void Write(ByteArray& bytes);

    void ReadHeader(ByteArray& bytes) { _header.Read(bytes); }
    /// True when there is a message to deliver, even one whose body ended early; the cursor is then at the frame's end.
    bool ReadBody(ByteArray& bytes);
    void Exec();

private:
    OmbrixNetHeader _header;
    const OmbrixNetMessage* _outgoing = nullptr;
    std::unique_ptr<OmbrixNetMessage> _body;
    const NetHandler* _callback = nullptr;
};

/// The bytes of a message's frame.
std::vector<u8> BuildFrame(const OmbrixNetMessage& message);

template <MessageRecord T>
std::vector<u8> BuildFrame(T record) {
    return BuildFrame(NetMessage(std::move(record)));
}

}  // namespace ombrix
