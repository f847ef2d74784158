#include "engine/network/net_header.h"

#include "engine/core/byte_array.h"

namespace ombrix {
namespace {

constexpr i32 kShortWidth = 2;
constexpr i32 kLongWidth = OmbrixNetHeader::SIZE;
constexpr i32 kProtocolBytes = 2;
constexpr u32 kMaxShortSize = 0x3fff;
constexpr u32 kMaxLongSize = 0x3fffffff;
constexpr u8 kLongFormBit = 0x80;
constexpr u32 kLongFormFlag = u32{kLongFormBit} << 24;

u32 ReadBigEndian(ByteArray& bytes, i32 width) {
    u32 value = 0;
    for (i32 i = 0; i < width; ++i) {
        value = value << 8 | bytes.ReadUInt8();
    }
    return value;
}

// Leaves the cursor on the number's first byte.
void WriteBigEndianAt(ByteArray& bytes, i32 position, u32 value, i32 width) {
    for (i32 i = 0; i < width; ++i) {
        bytes.buffer()[position + i] = static_cast<u8>(value >> 8 * (width - 1 - i));
    }
    bytes.SetPosition(position);
}

}  // namespace

void OmbrixNetHeader::Read(ByteArray& bytes) {
    _startPos = bytes.position();
    if (!bytes.CanRead(1)) return;
    const bool isLong = (bytes.unreadBytes().front() & kLongFormBit) != 0;
    const i32 width = isLong ? kLongWidth : kShortWidth;
    _packetSize = ReadBigEndian(bytes, width) & (isLong ? kMaxLongSize : kMaxShortSize);
    _holdsHeader = !isLong && _packetSize == kEmptyFrameSize;
    if (_holdsHeader || _packetSize < static_cast<u32>(width + kProtocolBytes)) return;
    _holdsHeader = true;
    _mainProtocol = bytes.ReadUInt8();
    _subProtocol = bytes.ReadUInt8();
}

void OmbrixNetHeader::Write(ByteArray& bytes) {
    _startPos = bytes.position();
    bytes.WriteUInt32(0);
    bytes.WriteUInt8(_mainProtocol);
    bytes.WriteUInt8(_subProtocol);
}

void OmbrixNetHeader::UpdateSize(ByteArray& bytes) const {
    const i32 shortStart = _startPos + kLongWidth - kShortWidth;
    const u32 shortSize = bytes.length() - shortStart;
    if (shortSize <= kMaxShortSize) {
        WriteBigEndianAt(bytes, shortStart, shortSize, kShortWidth);
    } else {
        WriteBigEndianAt(bytes, _startPos, (bytes.length() - _startPos) | kLongFormFlag, kLongWidth);
    }
}

}  // namespace ombrix
