/*
 * Turns the lines of the .clips sources into animation clips and controllers fitted to one model.
 * The constructor only sorts raw lines by set and action, or by controller name; tracks are parsed
 * later, in ClipsFor, because a key is stored relative to the bone it moves. The draft passed as
 * `rig` must therefore hold its bones by then. ControllerFor takes the clips that ClipsFor
 * returned and builds one layer of states from them, so it comes second.
 */
#include "pack/recipes/clip_library.h"

namespace ombrix::pack {
namespace {

using gfx::AnimatorController;
using gfx::Channel;
using gfx::Comparison;

Vec4 KeyValue(const Line& line, Channel channel, std::string_view text, const NodeSpec& bone) {
    switch (channel) {
        case Channel::Position: return {bone.position + Vec3(line.Parse<Vec2>(text, "a position"), 0), 0};
        case Channel::Rotation: return {bone.eulerAngles + Vec3(0, 0, line.Parse<float>(text, "an angle")), 0};
        case Channel::Scale: return {bone.scale * Vec3(line.Parse<Vec2>(text, "a scale"), 1), 0};
        case Channel::Color:
            const auto color = line.Parse<Color>(text, "a colour");
            return {color.r, color.g, color.b, color.a};
    }
    line.Fail("there is no such channel");
}

/// "Body Scale 0:1 0.5:1.1,0.9 1:1"
gfx::Track ReadTrack(const Line& line, float length, const TemplateDraft& rig) {
    // An empty path also stands for the draft's root, so a track can't address the root and fails
    // as if the bone were missing.
    gfx::Track track{.path = rig.PathOf(line.words().front()),
                     .channel = line.Parse<Channel>(line.Word(1, "channel"), "the channel"),
                     .eased = line.Take("eased", true)};
    if (track.path.empty()) line.Fail(fmt::format("a model with this clip has no bone {}", line.words().front()));
    line.RejectRest();

    // Called for its check alone: subspan(2) below needs at least two words, and a track without
    // keys is a mistake.
    line.Word(2, "first key");
    for (const std::string& key : std::span(line.words()).subspan(2)) {
        const size_t colon = key.find(':');
        if (colon == std::string::npos) line.Fail(fmt::format("\"{}\" is not of the form time:value", key));

        // Key times are shares of the clip's length: "0.5:1.1,0.9" in a clip of length 2 lands at
        // 1. Two keys at the same time are refused as well.
        const float time = line.Parse<float>(key.substr(0, colon), "a time") * length;
        if (!track.keys.empty() && time <= track.keys.back().time) line.Fail("the keys are out of order");
        track.keys.push_back({time, KeyValue(line, track.channel, key.substr(colon + 1), rig.NodeAt(track.path))});
    }
    return track;
}

ClipLibrary::Clip ReadClip(const Line& line, const TemplateDraft& rig) {
    const float distance = line.Take("distance", 0.0f);
    const i32 direction = line.Take("direction", 0);
    gfx::AnimationClip clip;
    clip.length = line.Take("length", 1.0f);
    clip.loops = line.Take("loop", false);
    line.RejectRest();
    // Written as a negated comparison so that NaN fails along with zero and negative lengths. It
    // precedes the tracks, whose key times are multiplied by the length.
    if (!(clip.length > 0)) line.Fail("a clip needs a length");

    for (const Line& track : line.children) clip.tracks.push_back(ReadTrack(track, clip.length, rig));
    return {std::move(clip), distance, direction};
}

/// "Strike" (a trigger), "Speed>0.1", "Speed<0.1", "Armed=1" or "Stance!2".
AnimatorController::Condition ReadCondition(const Line& line, const std::string& text) {
    // The two lists run in parallel: "Speed>0.1" finds '>' at index 2, which picks
    // Comparison::Greater. Keep them in the same order when adding a sign.
    constexpr std::string_view kSigns = "=!><";
    constexpr Comparison kComparisons[] = {Comparison::Equal, Comparison::NotEqual, Comparison::Greater,
                                           Comparison::Less};
    const size_t sign = text.find_first_of(kSigns);
    if (sign == std::string::npos) return {text};
    return {text.substr(0, sign), kComparisons[kSigns.find(text[sign])],
            line.Parse<float>(text.substr(sign + 1), "a condition's value")};
}

// Finds the state or adds it with the clip of the same name, so a name never gets two states. The
// reference points into `layer.states`, and a later call that adds a state may invalidate it.
AnimatorController::State& StateNamed(AnimatorController::Layer& layer, const Line& line, const std::string& name,
                                      const ClipLibrary::Clips& clips) {
    const auto known = std::ranges::find(layer.states, name, &AnimatorController::State::name);
    if (known != layer.states.end()) return *known;

    if (!clips.contains(name)) line.Fail(fmt::format("a model with this controller has no clip {}", name));
    return layer.states.emplace_back(AnimatorController::State{.name = name, .clip = clips.at(name).animation});
}

}  // namespace

ClipLibrary::ClipLibrary(Job& job) {
    for (const Line& line : ReadLines(job, "models", ".clips")) {
        const std::string& first = line.words().front();
        const std::string& name = line.Word(1, "name");
        // The first word decides: "controller" files the line by controller name, any other word
        // is taken as a clip set and created on first sight. No set can thus be called
        // "controller".
        auto& known = first == "controller" ? _controllers : _sets[first];
        if (!known.emplace(name, line).second) line.Fail(fmt::format("{} {} is defined twice", first, name));
    }
}

ClipLibrary::Clips ClipLibrary::ClipsFor(const Line& model, const TemplateDraft& rig) const {
    Clips clips;
    for (const std::string& name : model.Take<std::vector<std::string>>("clips", {})) {
        const auto set = _sets.find(name);
        if (set == _sets.end()) model.Fail(fmt::format("there is no clip set {}", name));

        for (const auto& [action, line] : set->second) {
            // Checked before reading, so a clip hidden by an earlier set isn't parsed and may name
            // bones that this model lacks.
            if (!clips.contains(action)) clips.emplace(action, ReadClip(line, rig));
        }
    }
    return clips;
}

// Each line names a state and adds at most one transition to it, so a state with several ways out
// has several lines. A later line without `tag` keeps the tag set before.
AnimatorController ClipLibrary::ControllerFor(const Line& model, const std::string& name, const Clips& clips) const {
    const auto source = _controllers.find(name);
    if (source == _controllers.end()) model.Fail(fmt::format("there is no controller {}", name));

    AnimatorController controller;
    AnimatorController::Layer& layer = controller.layers.emplace_back();
    for (const Line& line : source->second.children) {
        AnimatorController::State& state = StateNamed(layer, line, line.words().front(), clips);
        state.tag = line.Take("tag", state.tag);

        AnimatorController::Transition transition{line.Take<std::string>("to", {}), line.Take("exit", 0.0f)};
        for (const std::string& condition : line.Take<std::vector<std::string>>("when", {})) {
            transition.conditions.push_back(ReadCondition(line, condition));
        }
        line.RejectRest();
        // A line without `to` only declares its state. Its conditions have been parsed by now, so
        // mistakes in them are still reported.
        if (transition.target.empty()) continue;

        // Stored before the target state is looked up, since adding that one may move the states
        // and leave `state` dangling.
        state.transitions.push_back(transition);
        StateNamed(layer, line, transition.target, clips);
    }
    // The game plays actions by name, so every clip is a state even when no line mentions it.
    for (const auto& [action, clip] : clips) StateNamed(layer, model, action, clips);
    return controller;
}

}  // namespace ombrix::pack
