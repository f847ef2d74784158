#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/assets/asset.h"

namespace ombrix {

/// A sound in memory: samples from -1 to 1, with the channels interleaved.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kKind = "sound";
    static std::shared_ptr<AudioClip> Decode(std::span<const u8> payload);

    /// At least one channel and one sample a second; an unfinished last frame is dropped.
    AudioClip(std::vector<float> samples, int channels, int frequency);

    std::span<const float> samples() const { return *_samples; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    /// Samples per channel.
    int frameCount() const { return static_cast<int>(_samples->size()) / _channels; }
    /// In seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(_frequency); }

    /// Overwrites the samples from the start, as far as both reach.
    void SetSamples(std::span<const float> samples);

    std::vector<u8> EncodePayload() const;
    std::shared_ptr<Asset> Copy() const override { return std::make_shared<AudioClip>(*this); }

private:
    std::shared_ptr<const std::vector<float>> _samples;
    int _channels;
    int _frequency;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace ombrix
