/*
 * Plays clips through voices and follows their ends by the scene's unscaled clock instead of
 * asking the device, so `isPlaying` answers the same without sound output. `Begin` records when a
 * sound ends, and `OnLateFrame` drops finished voices and gives the others the current volume.
 * Destroying a voice is what silences it, so `Stop` just clears the list.
 */
#include "host/audio/audio_source.h"

#include "host/assets/assets.h"
#include "host/audio/audio_device.h"
#include "host/base/numbers.h"
#include "host/scene/roster.h"
#include "host/scene/scene.h"

namespace ombrix {
namespace {

/// The device runs a little behind the scene's clock; a voice is kept that much longer so that its end is heard.
constexpr double kOutputDelaySeconds = 0.2;

double Now() {
    return Scene::Inst().unscaledTime();
}

}  // namespace

OMBRIX_COMPONENT(AudioListener);
OMBRIX_COMPONENT(AudioSource);

void AudioListener::OnEnable() {
    Roster<AudioListener>::Enter(*this);
}

void AudioListener::OnDisable() {
    Roster<AudioListener>::Leave(*this);
}

void AudioSource::Describe(ClassBuilder<AudioSource> type) {
    type.Property("clip", &AudioSource::clip)
        .Property("loop", &AudioSource::loop)
        .Property("volume", &AudioSource::volume)
        .Property("playOnEnable", &AudioSource::playOnEnable);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // This also ends sounds begun by `PlayOnTop`.
    Stop();
    Begin(clip, loop);
}

void AudioSource::PlayOnTop(const AudioClipPtr& shot) {
    Begin(shot, false);
}

void AudioSource::Stop() {
    _playing.clear();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(_playing, [](const Playing& sound) { return Now() < sound.endsAt; });
}

float AudioSource::heardVolume() const {
    if (mute) return 0;
    const float listener = ignoresMasterVolume ? 1 : AudioListener::volume;
    // The share blends between no attenuation and all of it: with a share of 0.5 and an
    // attenuation of 0.2, the factor is 0.6.
    return volume * listener * std::lerp(1.0f, Attenuation(), Clamp01(spatialShare));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    // `isPlaying` turns false at `endsAt`, while the voice stays for the output delay. A loop ends
    // at infinity, so it is not dropped here.
    std::erase_if(_playing, [](const Playing& sound) { return Now() >= sound.endsAt + kOutputDelaySeconds; });
    for (const Playing& sound : _playing) sound.voice->SetVolume(heardVolume());
}

void AudioSource::Begin(const AudioClipPtr& sound, bool loops) {
    if (!sound || !running()) return;
    const double endsAt = loops ? std::numeric_limits<double>::infinity() : Now() + sound->length();
    _playing.push_back({std::make_unique<Voice>(*sound, loops, heardVolume()), endsAt});
}

float AudioSource::Attenuation() const {
    const auto& listeners = Roster<AudioListener>::all();
    if (listeners.empty()) return 1;

    // With several listeners, only the first in the roster counts.
    const float distance = glm::distance(listeners.front()->node().position(), node().position());
    if (distance <= minDistance) return 1;
    // With distances from 1 to 11, a source 6 away gets 1 - 5 / 10 = 0.5.
    if (falloff == AudioFalloff::Linear) return 1 - Ratio(distance - minDistance, maxDistance - minDistance);
    // With a minimum of 1, a source 4 away gets 1 / 4. Past `maxDistance` the volume stops falling
    // but does not reach zero.
    return Ratio(minDistance, std::min(distance, maxDistance));
}

}  // namespace ombrix
