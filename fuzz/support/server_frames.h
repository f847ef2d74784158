#pragma once

#include "engine/core/byte_array.h"
#include "engine/network/net_packet.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// Two frames for each registered server message: a body of zeros, whose lists are empty, and one of ones, whose lists
/// hold one entry.
inline Corpus FramesOfEveryMessage() {
    constexpr u8 kFrameSize = 64;
    Corpus frames;
    for (u32 key = 0; key <= UINT16_MAX; ++key) {
        const auto main = static_cast<u8>(key >> 8), sub = static_cast<u8>(key);
        const NetHandler* handler = nullptr;
        if (!OmbrixNetPacketPool::BuildNetMessage(main, sub, handler)) continue;
        for (const u8 filling : {0, 1}) {
            frames.push_back({0, kFrameSize, main, sub});
            frames.back().resize(kFrameSize, filling);
        }
    }
    return frames;
}

/// Decodes frames up to the first that holds no message, and hands each to `use`.
void ForEachMessage(sys::ByteView stream, auto use) {
    ByteArray frames(CopyOf(stream));
    while (frames.bytesAvailable() > 0) {
        OmbrixNetPacket packet;
        packet.ReadHeader(frames);
        if (frames.hasError() || !packet.ReadBody(frames)) return;
        use(packet);
    }
}

}  // namespace ombrix::fuzz
