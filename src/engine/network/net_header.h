#pragma once

#include "host/base/types.h"

namespace ombrix {

class ByteArray;

/// The head of a frame: a big-endian size that counts the whole frame (2 bytes, or 4 with the top bit set), then the
/// main and sub protocol. A frame of size 2 is its size field alone.
class OmbrixNetHeader {
public:
    /// The bytes set aside for the size field while the body is written.
    static constexpr i32 SIZE = 4;
    static constexpr u32 kEmptyFrameSize = 2;

    static constexpr u16 BuildKey(u8 main, u8 sub) { return static_cast<u16>(main << 8 | sub); }

    OmbrixNetHeader() = default;
    OmbrixNetHeader(u8 main, u8 sub) : _mainProtocol(main), _subProtocol(sub) {}

    u8 mainProtocol() const { return _mainProtocol; }
    u8 subProtocol() const { return _subProtocol; }
    u16 key() const { return BuildKey(_mainProtocol, _subProtocol); }
    /// As read from the wire.
    u32 packetSize() const { return _packetSize; }
    /// Whether the size counts at least the size field and the protocol bytes, or is that of an empty frame. A frame
    /// that does not leaves no telling where the next one begins.
    bool holdsHeader() const { return _holdsHeader; }
    i32 startPos() const { return _startPos; }

    /// Leaves the buffer's error flag set when the header is not all there yet.
    void Read(ByteArray& bytes);
    /// Call `Write` before the body and `UpdateSize` after it; that leaves the cursor on the frame's first byte.
    void Write(ByteArray& bytes);
    void UpdateSize(ByteArray& bytes) const;

private:
    u32 _packetSize = 0;
    bool _holdsHeader = false;
    u8 _mainProtocol = 0;
    u8 _subProtocol = 0;
    i32 _startPos = 0;
};

}  // namespace ombrix
