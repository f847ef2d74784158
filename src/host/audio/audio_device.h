#pragma once

#include <memory>
#include <vector>

#include "host/audio/audio_clip.h"

namespace ombrix {

/// The open sound output.
class AudioDevice {
public:
    /// Null, with a log line, where there is none.
    static std::unique_ptr<AudioDevice> Open();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    AudioDevice() = default;
};

/// A clip that sounds for as long as this object lives. It is silent without a device or a free channel.
class Voice {
public:
    Voice(const AudioClip& clip, bool loops, float volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetVolume(float volume);
    /// The sound as the device plays it: 16-bit stereo at 44.1 kHz.
    size_t bytesInMemory() const;

private:
    struct Sound;

    /// Whether the mixer's channel still plays this voice rather than a later one.
    bool HasChannel() const;

    std::unique_ptr<Sound> _sound;
    int _channel = -1;
};

}  // namespace ombrix
