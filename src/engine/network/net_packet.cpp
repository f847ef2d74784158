#include "engine/network/net_packet.h"

#include <algorithm>

#include "engine/core/debug.h"

namespace ombrix {

OmbrixNetPacket::OmbrixNetPacket(const OmbrixNetMessage& message)
    : _header(static_cast<u8>(message.key() >> 8), static_cast<u8>(message.key())), _outgoing(&message) {}

void OmbrixNetPacket::Write(ByteArray& bytes) {
    _header.Write(bytes);
    if (_outgoing) _outgoing->Write(bytes);
    _header.UpdateSize(bytes);
}

bool OmbrixNetPacket::ReadBody(ByteArray& bytes) {
    if (size() == 0) {
        OmbrixDebug::Error("OmbrixNetwork: Recv Error, package size is zero.");
        return false;
    }
    if (!_header.holdsHeader()) {
        OmbrixDebug::Error("OmbrixNetwork: Recv Error, package size[{0}] is shorter than its header.", size());
        return false;
    }
    if (size() == OmbrixNetHeader::kEmptyFrameSize) return false;
    const u8 main = _header.mainProtocol();
    const u8 sub = _header.subProtocol();
    _body = OmbrixNetPacketPool::BuildNetMessage(main, sub, _callback);
    if (!_body) {
        OmbrixDebug::Error("OmbrixNetPacket: Net message type[{0},{1}] can not found.", main, sub);
        return false;
    }

    // Hide the frames behind this one, so that a short body cannot read into them.
    const i32 received = bytes.length();
    const auto frameEnd = static_cast<i32>(std::min<i64>(i64{_header.startPos()} + size(), received));
    bytes.SetLength(frameEnd);
    _body->Read(bytes);
    if (bytes.hasError()) {
        OmbrixDebug::Error("OmbrixNetwork: Recv Error, read package[{0},{1}] body error.", main, sub);
    }
    bytes.SetLength(received);
    bytes.SetPosition(frameEnd);
    bytes.SetHasError(false);
    return true;
}

void OmbrixNetPacket::Exec() {
    if (_callback) (*_callback)(*_body);
}

std::vector<u8> BuildFrame(const OmbrixNetMessage& message) {
    ByteArray bytes;
    OmbrixNetPacket(message).Write(bytes);
    const auto frame = bytes.unreadBytes();
    return {frame.begin(), frame.end()};
}

}  // namespace ombrix
