/*
 * Plays and records through SDL's audio with a driver chosen for each test: an unknown name stands
 * for a machine without a device, "dummy" for one that works silently. Each host runs on virtual
 * time, so durations are stepped and not waited for. The mixer's own channels are read to see what
 * a source really does.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "host/audio/audio_device.h"
#include "host/audio/audio_source.h"
#include "host/audio/microphone.h"
#include "support/host/widget_sampler.h"

namespace ombrix {
namespace {

HostOptions WithAudioDriver(const char* driver) {
    // Must be set before the host opens its audio; the override priority makes it win over an
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    HostOptions options = OnVirtualTime();
    options.audio = true;
    return options;
}

Ref<AudioSource> PutSource() {
    const auto source = Node::Create("Sound")->Add<AudioSource>();
    // 8000 samples in 2 channels are 4000 frames, which last half a second at 8000 Hz: still
    // playing at 450 ms, over by 550.
    source->clip = AudioClip::Decode(AudioClip(std::vector(8000, 0.5f), 2, 8000).EncodePayload());
    return source;
}

TEST(AudioTest, WithoutADeviceSoundsStillLastTheirTime) {
    Host host(WithAudioDriver("none-such"));
    const auto source = PutSource();
    source->Play();
    host.StepFor(450);
    EXPECT_TRUE(source->isPlaying());
    host.StepFor(100);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    host.StepFor(2000);
    EXPECT_TRUE(source->isPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioTest, TheMixerFollowsDistanceMutingAndDestruction) {
    Host host(WithAudioDriver("dummy"));
    // A distance of 530 is halfway between 60 and 1000, so linear falloff gives half the volume.
    Node::Create("Ears")->Add<AudioListener>()->node().SetLocalZ(-530);
    const auto source = PutSource();
    source->loop = true;
    source->spatialShare = 1;
    source->minDistance = 60;
    source->maxDistance = 1000;
    source->falloff = AudioFalloff::Linear;
    source->Play();
    ASSERT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_GetChunk(0)->volume, MIX_MAX_VOLUME / 2);

    source->mute = true;
    // Muting reaches the mixer with the next frame, whereas destroying the node below silences it
    // at once.
    host.Step();
    EXPECT_EQ(Mix_GetChunk(0)->volume, 0);
    source->node().DestroyNow();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

/// A voice holds its clip converted for the device, and none of the room that the conversion took.
TEST(AudioTest, AVoiceHoldsOnlyItsConvertedSound) {
    const Host host(WithAudioDriver("dummy"));
    constexpr int kFrequency = 11025;
    const AudioClip second(std::vector(kFrequency, 0.5f), 1, kFrequency);
    const Voice voice(second, false, 1);
    ASSERT_EQ(Mix_Playing(-1), 1);

    // One second at 44100 Hz, 2 channels and 2 bytes a sample is 176400 bytes.
    constexpr double kDeviceBytes = 44100 * 2 * 2;
    EXPECT_NEAR(static_cast<double>(voice.bytesInMemory()), kDeviceBytes, kDeviceBytes / 100);
}

TEST(AudioTest, TheMicrophoneRecordsIntoAClipOfTheWantedLength) {
    const Host host(WithAudioDriver("dummy"));
    EXPECT_EQ(Microphone::Start(0, 8000), nullptr);

    const AudioClipPtr clip = Microphone::Start(3, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(Microphone::isRecording());
    Microphone::End();
    EXPECT_FALSE(Microphone::isRecording());
    // The clip has its full 3 * 8000 frames even though recording ended at once.
    EXPECT_EQ(clip->frameCount(), 24000);
}

}  // namespace
}  // namespace ombrix
