/*
 * Synthesises sounds from lines of notes and writes each as a clip with a template that plays it.
 * PackSound has Synthesise mix one voice per child line into a shared sample buffer; AddVoice
 * walks through the notes in time and AddNote adds each wave to what is already there. A voice
 * reports where its last step ends, not where its last note fades out, and looping depends on that
 * difference.
 */
#include <numbers>

#include "host/audio/audio_clip.h"
#include "host/base/numbers.h"
#include "pack/recipes/recipe_steps.h"

namespace ombrix::pack {
namespace {

constexpr int kSampleRate = 22050;
constexpr float kLongestSeconds = 60;
/// A sound's object stays this long after its clip has ended.
constexpr float kLingerSeconds = 0.3f;
constexpr float kOctave = 12;

OMBRIX_ENUM(Wave, u8, Sine, Triangle, Square, Noise);

/// How the notes of one line sound.
struct Instrument {
    Wave wave = Wave::Sine;
    float volume = 0;
    float attack = 0;
    float ring = 0;
    /// Semitones by which a note glides while it rings.
    float slide = 0;
};

// Negative times become 0 and those above 60 seconds are cut to 60, which bounds the buffer
// whatever the options say. A tenth of a second is 2205 samples.
size_t ToSamples(float seconds) {
    return RoundHalfEven<size_t>(std::clamp(seconds, 0.0f, kLongestSeconds) * kSampleRate);
}

/// Semitones above A4 of a note such as "C5" or "Bb3".
float PitchOf(const Line& line, const std::string& note) {
    // A letter's position is its semitone within the octave: C is 0, E 4, F 5 and B 11. "C5" gives
    // 60 + 0 - 57 = 3, and "Bb3" gives 36 + 11 - 1 - 57 = -11. There are no sharps; flats are
    // written with a 'b' after the letter.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kA4 = 4 * 12 + 9;

    const size_t step = kScale.find(note.front());
    if (step == std::string_view::npos) line.Fail(fmt::format("there is no note {}", note));
    const int flat = note.size() > 1 && note[1] == 'b' ? 1 : 0;
    const auto octave = line.Parse<u8>(note.substr(1 + flat), "an octave");
    return static_cast<float>(octave * 12 + static_cast<int>(step) - flat - kA4);
}

// Only the fraction of `cycles` matters to the first three waves. The square has half the
// amplitude of the others.
float Oscillate(Wave wave, double cycles) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    if (wave == Wave::Sine) return std::sin(phase * 2 * std::numbers::pi_v<float>);
    if (wave == Wave::Triangle) return 4 * std::abs(phase - 0.5f) - 1;
    if (wave == Wave::Square) return phase < 0.5f ? 0.5f : -0.5f;

    // Noise keeps each random level for one cycle, so that it has a pitch too.
    constexpr u32 kScatter = 2654435761u;
    // The level is computed from the cycle number alone, not from a random generator, so packing
    // the same sound again gives the same samples. The result runs from -1 to just under 1.
    u32 bits = SaturateCast<u32>(cycles) * kScatter;
    bits = (bits ^ (bits >> 15)) * kScatter;
    return static_cast<float>(bits >> 16) / 0x8000 - 1;
}

void AddNote(std::vector<float>& samples, size_t start, float pitch, const Instrument& instrument) {
    constexpr double kA4Hertz = 440;

    const size_t count = ToSamples(instrument.ring);
    const size_t attack = ToSamples(instrument.attack);
    // Only ever grows the buffer, since notes overlap and an earlier one may ring longer than this
    // one.
    samples.resize(std::max(samples.size(), start + count));
    double cycles = 0;
    for (size_t i = 0; i < count; ++i) {
        const float elapsed = Ratio(i, count);
        // The squared factor fades the note out: an `elapsed` of 0.5 leaves a quarter. Adding 1 to
        // `attack` avoids a zero divisor when there is no attack.
        const float loudness = Ratio(i + 1, attack + 1) * (1 - elapsed) * (1 - elapsed);
        // The phase is summed sample by sample because a slide changes the frequency on the way;
        // this keeps the wave free of jumps. Pitch 3 is 440 * 2^(3/12), about 523 Hz, and a slide
        // of 12 ends an octave up.
        cycles += kA4Hertz * std::exp2((pitch + instrument.slide * elapsed) / kOctave) / kSampleRate;
        samples[start + i] += Oscillate(instrument.wave, cycles) * loudness * instrument.volume;
    }
}

/// Mixes one line in and returns where its last step ends.
size_t AddVoice(std::vector<float>& samples, const Line& line) {
    const float step = line.Take("step", 0.1f);
    // By default a note rings for two steps and so overlaps the next one.
    const Instrument instrument{line.Parse<Wave>(line.words().front(), "the wave"), line.Take("volume", 0.3f),
                                line.Take("attack", 0.005f), line.Take("ring", 2 * step), line.Take("slide", 0.0f)};
    const auto notes = line.Take<std::vector<std::string>>("notes", {"A4"});
    const float transpose = line.Take("transpose", 0.0f);
    const int repeat = line.Take<u8>("repeat", 1);
    float time = line.Take("delay", 0.0f);
    line.RejectRest();

    for (int pass = 0; pass < repeat; ++pass) {
        for (const std::string& note : notes) {
            // A "-" is a rest: it makes no sound but still takes up a step. "C5", "-", "E5" with a
            // step of 0.1 start at 0 and 0.2, and the voice ends at 0.3.
            if (note != "-") AddNote(samples, ToSamples(time), PitchOf(line, note) + transpose, instrument);
            time += step;
        }
    }
    return ToSamples(time);
}

AudioClip Synthesise(const Line& sound, bool loops) {
    std::vector<float> samples;
    size_t end = 0;
    for (const Line& voice : sound.children) end = std::max(end, AddVoice(samples, voice));
    // Catches a sound without voices and one whose steps take no time; the loop below also divides
    // by `end`.
    if (end == 0) sound.Fail("the sound has no notes");

    if (loops) {
        // What still rings at the end is heard over the beginning, so the loop has no seam.
        for (size_t i = end; i < samples.size(); ++i) samples[i % end] += samples[i];
        // Cuts off the tail that was just mixed in, or pads with silence when the voices end in
        // rests.
        samples.resize(end);
    }
    return {std::move(samples), 1, kSampleRate};
}

void PackSound(Job& job, const Line& sound) {
    const bool loops = sound.Take("loop", false);
    sound.RejectRest();

    const std::string path = "Sounds/" + sound.words().front();
    const AudioClip clip = Synthesise(sound, loops);
    job.WriteResource(path, AudioClip::kKind, clip.EncodePayload());

    TemplateDraft draft("Prefabs/" + path, sound);
    draft.root().components.push_back({"SoundComponent", {{"clip", path}}});
    // A looping sound gets no life time, as its clip has no end to count from.
    if (!loops) {
        const std::string lifeTime = fmt::to_string(clip.length() + kLingerSeconds);
        draft.root().components.push_back({"LifeTimeComponent", {{"lifeTime", lifeTime}}});
    }
    draft.Write(job);
}

}  // namespace

void PackSounds(Job& job) {
    job.Cached("sounds", [&] {
        // Not wrapped in Attempt as models are, so the first faulty sound ends the loop.
        for (const Line& sound : ReadRecipes(job, "sounds", ".sound")) PackSound(job, sound);
    });
}

}  // namespace ombrix::pack
