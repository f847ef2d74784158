#pragma once

#include <span>
#include <vector>

#include "host/audio/audio_clip.h"

namespace ombrix {

/// Between clips and the 8-bit and 16-bit samples of voice messages. Channels stay interleaved.
class OmbrixVoiceConverter {
public:
    /// Silence is 127.
    static std::vector<u8> AudioClipToBytes(const AudioClip& clip);
    static AudioClipPtr BytesToAudioClip(std::span<const u8> data, i32 channels, i32 frequency, float gain);

    /// Full scale is 3267, a tenth of what 16 bits hold, in both directions.
    static std::vector<i16> AudioClipToShorts(const AudioClip& clip, float gain);
    static AudioClipPtr ShortsToAudioClip(std::span<const i16> data, i32 channels, i32 frequency, float gain);
};

}  // namespace ombrix
