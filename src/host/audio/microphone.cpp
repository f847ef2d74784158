/*
 * Records from the default microphone into SDL's own queue and copies it into the clip when
 * recording ends. The open device and its clip are set and cleared together, so a nonzero device
 * means there is a clip to fill.
 */
#include "host/audio/microphone.h"

#include <SDL.h>
#include <fmt/format.h>

#include <utility>

#include "host/base/log.h"

namespace ombrix {
namespace {

constexpr int kCapture = 1;
constexpr Uint16 kBufferFrames = 512;

bool accessAnswer = true;
bool accessGranted = false;
SDL_AudioDeviceID device = 0;
AudioClipPtr recording;

bool StartAudio() {
    static const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return started;
}

}  // namespace

bool Microphone::exists() {
    return StartAudio() && SDL_GetNumAudioDevices(kCapture) > 0;
}

void Microphone::RequestAccess() {
    accessGranted = accessAnswer;
}

bool Microphone::hasAccess() {
    return accessGranted;
}

void Microphone::SetAccessAnswer(bool granted) {
    accessAnswer = granted;
}

AudioClipPtr Microphone::Start(int seconds, int frequency) {
    // Finishes an earlier recording first, even when the new one is then refused.
    End();
    if (seconds <= 0 || frequency <= 0 || !exists()) return nullptr;

    // Without a callback SDL queues what it captures. No changes to the format are allowed below,
    // so the queue holds mono floats, as the clip does.
    const SDL_AudioSpec wanted{.freq = frequency, .format = AUDIO_F32SYS, .channels = 1, .samples = kBufferFrames};
    device = SDL_OpenAudioDevice(nullptr, kCapture, &wanted, nullptr, 0);
    if (device == 0) {
        console::Error(fmt::format("Cannot open the microphone: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    recording = std::make_shared<AudioClip>(std::vector<float>(static_cast<size_t>(seconds) * frequency), 1, frequency);
    return recording;
}

bool Microphone::isRecording() {
    return device != 0;
}

void Microphone::End() {
    if (device == 0) return;

    // Starts as zeros, so a recording stopped early is silent from there to its end.
    std::vector<float> heard(recording->samples().size());
    SDL_DequeueAudio(device, heard.data(), static_cast<Uint32>(recording->samples().size_bytes()));
    SDL_CloseAudioDevice(std::exchange(device, 0));
    std::exchange(recording, nullptr)->SetSamples(heard);
}

}  // namespace ombrix
