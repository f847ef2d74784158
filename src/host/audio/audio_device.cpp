/*
 * Opens the SDL mixer and plays each voice from its own converted copy of a clip. A module-wide
 * flag tells voices whether the mixer is open, so they can be made, and can outlive the device,
 * without calling into a closed mixer. A voice gives its chunk to a mixer channel and later
 * recognises the channel by that chunk's address.
 */
#include "host/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <cstring>

#include "host/base/log.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr int kOutputFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixerChannels = 32;

bool deviceOpen = false;

/// Empty when SDL cannot convert the clip.
std::vector<u8> ToOutputFormat(const AudioClip& clip) {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, SaturateCast<u8>(clip.channels()), clip.frequency(), AUDIO_S16SYS,
                          kOutputChannels, kOutputFrequency) < 0) {
        return {};
    }

    // SDL converts in place, so the buffer must hold the largest intermediate size, not just the
    // input.
    std::vector<u8> bytes(clip.samples().size_bytes() * conversion.len_mult);
    std::memcpy(bytes.data(), clip.samples().data(), clip.samples().size_bytes());
    conversion.buf = bytes.data();
    conversion.len = SaturateCast<int>(clip.samples().size_bytes());
    bytes.resize(SDL_ConvertAudio(&conversion) == 0 ? conversion.len_cvt : 0);
    // The conversion wants room for its widest step, several times the sound it gives: a long tune would hold it for
    // as long as it plays.
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (Mix_OpenAudioDevice(kOutputFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        console::Info(fmt::format("Playing without sound: {}", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixerChannels);
    deviceOpen = true;
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
    // Cleared before the mixer closes, so a voice destroyed later finds no channel to halt.
    deviceOpen = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

struct Voice::Sound {
    std::vector<u8> bytes;
    Mix_Chunk chunk{};
};

Voice::Voice(const AudioClip& clip, bool loops, float volume) {
    if (!deviceOpen || clip.samples().empty()) return;

    _sound = std::make_unique<Sound>(Sound{ToOutputFormat(clip)});
    // The chunk borrows the bytes. Both sit in one heap object, whose address stays fixed while
    // the mixer reads it.
    _sound->chunk.abuf = _sound->bytes.data();
    _sound->chunk.alen = static_cast<Uint32>(_sound->bytes.size());
    // Must come before playing: the zeroed chunk has volume 0 and would start silent.
    SetVolume(volume);
    _channel = Mix_PlayChannel(-1, &_sound->chunk, loops ? -1 : 0);
}

Voice::~Voice() {
    if (HasChannel()) Mix_HaltChannel(_channel);
}

void Voice::SetVolume(float volume) {
    // Sets the volume of the chunk, which belongs to this voice alone, not of the channel, which
    // may have passed to another. Half volume gives 0.5 * 128 = 64.
    if (_sound) Mix_VolumeChunk(&_sound->chunk, RoundHalfEven(Clamp01(volume) * MIX_MAX_VOLUME));
}

size_t Voice::bytesInMemory() const {
    return _sound ? _sound->bytes.capacity() : 0;
}

bool Voice::HasChannel() const {
    // The mixer reuses channels once a sound ends, so the number alone proves nothing. A channel
    // of 0 or more implies that `_sound` is set.
    return deviceOpen && _channel >= 0 && Mix_GetChunk(_channel) == &_sound->chunk;
}

}  // namespace ombrix
