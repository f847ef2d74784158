/*
 * Converts voice audio between the float samples of a clip and 8-bit or 16-bit integers. Each
 * public method hands ConvertEach a per-sample formula, and the two that build a clip wrap the
 * result with MakeClip. The sample order is kept, so interleaved channels stay interleaved.
 */
#include "engine/platform/voice_converter.h"

#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr int kByteSilence = 127;
constexpr float kByteScale = 128;
constexpr float kShortScale = 3267;

template <class Range, class Convert>
auto ConvertEach(const Range& values, Convert convert) {
    // The element type is whatever convert returns; front() is not evaluated here, so an empty
    // range is fine and gives an empty vector.
    std::vector<decltype(convert(values.front()))> converted(values.size());
    std::ranges::transform(values, converted.begin(), convert);
    return converted;
}

AudioClipPtr MakeClip(std::vector<float> samples, i32 channels, i32 frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(samples), channels, frequency);
    clip->SetName("clip");
    return clip;
}

}  // namespace

std::vector<u8> OmbrixVoiceConverter::AudioClipToBytes(const AudioClip& clip) {
    return ConvertEach(clip.samples(), [](float sample) {
        // 1.0 becomes 128 + 127 = 255, while -1.0 becomes -1, which saturates to 0.
        return SaturateCast<u8>(RoundHalfEven<i16>(sample * kByteScale) + kByteSilence);
    });
}

AudioClipPtr OmbrixVoiceConverter::BytesToAudioClip(std::span<const u8> data, i32 channels, i32 frequency, float gain) {
    const auto toSample = [gain](u8 value) { return (value - kByteSilence) / kByteScale * gain; };
    return MakeClip(ConvertEach(data, toSample), channels, frequency);
}

std::vector<i16> OmbrixVoiceConverter::AudioClipToShorts(const AudioClip& clip, float gain) {
    return ConvertEach(clip.samples(), [gain](float sample) {
        // Gain comes before the clamp, so a loud sample flattens at full scale instead of
        // exceeding it.
        return SaturateCast<i16>(std::clamp(sample * gain, -1.0f, 1.0f) * kShortScale);
    });
}

AudioClipPtr OmbrixVoiceConverter::ShortsToAudioClip(std::span<const i16> data, i32 channels, i32 frequency,
                                                     float gain) {
    const auto toSample = [gain](i16 value) { return value / kShortScale * gain; };
    return MakeClip(ConvertEach(data, toSample), channels, frequency);
}

}  // namespace ombrix
