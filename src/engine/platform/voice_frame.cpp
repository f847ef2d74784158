/*
 * Writes a voice frame as a six-byte header followed by its data, and reads it back.
 */
#include "engine/platform/voice_frame.h"

#include "engine/core/byte_array.h"
#include "host/base/numbers.h"

namespace ombrix {

std::vector<u8> OmbrixVoiceFrame::ToByteArray() const {
    ByteArray writer;
    writer.WriteInt32(Count(encodedData));
    writer.WriteUInt16(samples);
    writer.WriteBytes(encodedData);
    return {writer.bytes().begin(), writer.bytes().end()};
}

bool OmbrixVoiceFrame::LoadFrom(std::span<const u8> source) {
    ByteArray reader(std::vector(source.begin(), source.end()));
    const i32 length = reader.ReadInt32();
    const u16 sampleCount = reader.ReadUInt16();
    // A negative length has to be refused here, before it reaches first(). Bytes beyond the stated
    // length are ignored, and the fields are assigned only after this check.
    if (reader.hasError() || length < 0 || length > reader.bytesAvailable()) return false;

    const auto data = reader.unreadBytes().first(length);
    samples = sampleCount;
    encodedData.assign(data.begin(), data.end());
    return true;
}

}  // namespace ombrix
