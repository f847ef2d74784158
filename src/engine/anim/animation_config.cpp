/*
 * Fills the clip table from binary data: a leading 16-bit value is skipped, then records are read
 * until the bytes run out or a read fails.
 */
#include "engine/anim/animation_config.h"

#include "engine/core/byte_array.h"
#include "engine/core/common_helper.h"

namespace ombrix {

bool AnimationConfig::Read(ByteArray& bytes) {
    bytes.ReadUInt16();
    while (bytes.bytesAvailable() > 0 && !bytes.hasError()) {
        std::vector<u8> name(bytes.ReadUInt8());
        for (u8& letter : name) letter = bytes.ReadUInt8();

        const AnimationClipConfig clip{CommonHelper::GetHash(name), bytes.ReadFloat(), bytes.ReadInt32(),
                                       bytes.ReadFloat()};
        // When two records share a name hash, the first one stays.
        clips.try_emplace(clip.hashName, clip);
    }
    return !bytes.hasError();
}

}  // namespace ombrix
