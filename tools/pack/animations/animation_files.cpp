/*
 * Serialises animations and clip tables into byte vectors, field by field in a fixed order. An
 * animation is a version, a list of actions with their intervals, and frame blocks placed either
 * behind each action or once at the end; all but the version is then scrambled. A clip table is a
 * version and plain records.
 */
#include "pack/animations/animation_files.h"

#include "engine/core/byte_array.h"
#include "engine/core/encrypt_helper.h"
#include "host/base/numbers.h"

namespace ombrix::pack {
namespace {

/// Both formats open with a number that their readers skip.
constexpr u16 kFormatVersion = 1;

// A 16-bit count, then seven 16-bit fields for each frame, 14 bytes in all. The code is cut to 16
// bits, so callers must keep it below 65536.
void WriteFrameBlock(ByteArray& file, const std::vector<AnimationFile::Frame>& frames) {
    file.WriteUInt16(static_cast<u16>(frames.size()));
    for (const auto& [code, place] : frames) {
        for (const u16 field : {static_cast<u16>(code), place.x, place.y, place.width, place.height}) {
            file.WriteUInt16(field);
        }
        file.WriteInt16(place.centerX);
        file.WriteInt16(place.centerY);
    }
}

}  // namespace

std::vector<u8> AnimationFile::Encode() const {
    ByteArray file;
    file.WriteUInt32(kFormatVersion);
    const i32 scrambledFrom = file.position();
    file.WriteBool(blocksPerAction);
    file.WriteUInt8(0);
    file.WriteUInt8(static_cast<u8>(actions.size()));

    std::vector<Frame> allFrames;
    for (const Action& action : actions) {
        file.WriteUInt8(action.id);
        file.WriteUInt8(static_cast<u8>(action.intervals.size()));
        for (const u16 interval : action.intervals) file.WriteUInt16(interval);
        if (blocksPerAction) {
            file.WriteUInt8(1);  // blocks
            WriteFrameBlock(file, action.frames);
        }
        allFrames.insert(allFrames.end(), action.frames.begin(), action.frames.end());
    }
    if (!blocksPerAction) WriteFrameBlock(file, allFrames);

    // Comes after the last write, as it works on the bytes already in `file`.
    EncryptHelper::Decode(file, scrambledFrom);
    return {file.bytes().begin(), file.bytes().end()};
}

std::vector<u8> EncodeClipTable(const std::vector<ClipRecord>& clips) {
    ByteArray file;
    file.WriteUInt16(kFormatVersion);
    for (const ClipRecord& clip : clips) {
        // The length is stored in one byte, where 256 would turn into 0 and shift all that
        // follows. No count of records is written.
        if (!std::in_range<u8>(clip.name.size())) throw std::length_error("too long a clip name: " + clip.name);
        file.WriteUInt8(static_cast<u8>(clip.name.size()));
        file.WriteString(clip.name, Count(clip.name));
        file.WriteFloat(clip.distance);
        file.WriteInt32(clip.direction);
        file.WriteFloat(clip.time);
    }
    return {file.bytes().begin(), file.bytes().end()};
}

}  // namespace ombrix::pack
