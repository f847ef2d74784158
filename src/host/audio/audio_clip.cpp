/*
 * Keeps samples as floats in memory and as 16-bit integers in the payload, with the same scale
 * both ways. The sample vector is shared and never changed in place, so copying a clip is cheap
 * and a copy keeps its sound when the original changes.
 */
#include "host/audio/audio_clip.h"

#include "host/assets/payload.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr float kFullScale = 32767;

struct Stored {
    i32 channels = 1;
    i32 frequency = 1;
    std::vector<i16> samples;

    void Fields(auto& io) { io(channels, frequency, samples); }
};

}  // namespace

OMBRIX_ASSET_KIND(AudioClip);

AudioClipPtr AudioClip::Decode(std::span<const u8> payload) {
    const auto stored = FromPayload<Stored>(payload);
    std::vector<float> samples(stored.samples.size());
    std::ranges::transform(stored.samples, samples.begin(), [](float sample) { return sample / kFullScale; });
    return std::make_shared<AudioClip>(std::move(samples), stored.channels, stored.frequency);
}

AudioClip::AudioClip(std::vector<float> samples, int channels, int frequency)
    : _channels(std::max(channels, 1)), _frequency(std::max(frequency, 1)) {
    // Seven samples in stereo become 7 - 7 % 2 = 6. The channel count is already at least 1 here,
    // so the remainder is defined.
    samples.resize(samples.size() - samples.size() % _channels);
    _samples = std::make_shared<std::vector<float>>(std::move(samples));
}

void AudioClip::SetSamples(std::span<const float> samples) {
    // Replaces the vector instead of writing to it. A span from `samples()` may end its life here.
    auto changed = std::make_shared<std::vector<float>>(*_samples);
    std::copy_n(samples.begin(), std::min(samples.size(), changed->size()), changed->begin());
    _samples = std::move(changed);
}

std::vector<u8> AudioClip::EncodePayload() const {
    Stored stored{_channels, _frequency};
    for (const float sample : *_samples) stored.samples.push_back(SaturateCast<i16>(sample * kFullScale));
    return ToPayload(stored);
}

}  // namespace ombrix
