#pragma once

#include "host/audio/audio_clip.h"
#include "host/scene/node.h"

namespace ombrix {

class Voice;

/// The ears of the scene. Without a running one, distance makes no sound quieter.
class AudioListener final : public Component {
public:
    /// Scales every source that does not ignore it.
    static inline float volume = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

enum class AudioFalloff : u8 { Logarithmic, Linear };

/// Plays clips at its node until they end or the node is hidden. Sounds last their time with or without a device.
class AudioSource final : public Component {
public:
    static void Describe(ClassBuilder<AudioSource> type);

    AudioSource();
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    /// Plays whenever the node is shown.
    bool playOnEnable = false;
    bool ignoresMasterVolume = false;
    /// How much distance matters, from 0 to 1. A sound is at full volume within `minDistance`.
    float spatialShare = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioFalloff falloff = AudioFalloff::Logarithmic;

    /// Plays `clip` from its start, in place of what this source was playing. Nothing unless it is running.
    void Play();
    /// Plays another clip once, on top of the rest.
    void PlayOnTop(const AudioClipPtr& shot);
    void Stop();
    bool isPlaying() const;
    /// The volume after muting, the listener's volume and distance.
    float heardVolume() const;

private:
    struct Playing {
        std::unique_ptr<Voice> voice;
        double endsAt = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;
    void Begin(const AudioClipPtr& sound, bool loops);
    float Attenuation() const;

    std::vector<Playing> _playing;
};

}  // namespace ombrix
