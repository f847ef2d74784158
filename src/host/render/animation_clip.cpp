/*
 * Samples keyframe tracks and writes the values onto nodes, remembering what was there before.
 * `Start` resolves the track paths and records the current values as the rest pose, `Advance`
 * samples and applies the tracks by the clock, and `Stop` writes the rest pose back. Posing and
 * restoring share `Apply`, which reads a track's channel from `_clip`, so the clip may be dropped
 * only after the rest pose is back.
 */
#include "host/render/animation_clip.h"

#include "host/assets/payload.h"
#include "host/base/numbers.h"
#include "host/render/renderer.h"

namespace ombrix::gfx {
namespace {

constexpr std::size_t kCacheLine = 64;

}  // namespace

OMBRIX_ASSET_KIND(AnimationClip);

Vec4 Track::ValueAt(float time) const {
    if (keys.empty()) return {};

    // The first key strictly later than `time`, so the span divided by below is above zero even
    // when keys share a time. With value 0 at 1 s and 10 at 3 s, time 1.5 gives a share of 0.25:
    // 2.5 evenly, about 1.56 eased.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;

    const float share = Ratio(time - previous.time, next->time - previous.time);
    return glm::mix(previous.value, next->value, eased ? glm::smoothstep(0.0f, 1.0f, share) : share);
}

AnimationClipPtr AnimationClip::Decode(std::span<const u8> payload) {
    auto clip = std::make_shared<AnimationClip>(FromPayload<AnimationClip>(payload));
    // The length divides the clock of a looping clip, and a remainder by zero is NaN. The negation
    // turns away a NaN length too.
    if (!(clip->length > 0)) throw DamagedAsset("the clip has no length");
    return clip;
}

void Playback::Start(const Node& root, AnimationClipPtr clip) {
    // Has to come before binding: `Bind` takes the nodes' current values as the rest pose, and
    // would otherwise record the old clip's pose.
    Stop();
    _clip = std::move(clip);
    for (size_t track = 0; _clip && track < _clip->tracks.size(); ++track) {
        if (const Ref<Node> node = root.TryFind(_clip->tracks[track].path)) Bind(static_cast<u32>(track), *node);
    }
}

void Playback::Advance(float seconds) {
    // Counts on even while holding, so that `normalizedTime` keeps growing after the end.
    _time += seconds;
    if (!_clip || _holding) return;

    // With thousands of units the posed nodes are seldom in cache: ask for both lines of their transforms at once,
    // rather than one after the other as posing reaches them.
    for (u32 i = 0; i < std::min(_bindingCount, kInlineBindings); ++i) _firstBindings[i].node.Prefetch(2 * kCacheLine);
    const double time = _clip->loops ? std::fmod(_time, _clip->length) : _time;
    ForEachBinding([this, time](const Binding& binding, const Rest& rest) {
        const Track& track = _clip->tracks[binding.track];
        const Vec4 value = track.ValueAt(static_cast<float>(time));
        // A tint multiplies the renderer's rest colour; the other channels replace the value.
        Apply(binding, rest, track.channel == Channel::Color ? value * rest.value : value);
    });
    // Set after posing, so the frame that passes the end still writes the last pose before later
    // frames are skipped.
    _holding = finished();
}

void Playback::Stop() {
    // One that was moved from has lost its clip but still holds copies of its first bindings: nothing to restore.
    if (_clip) ForEachBinding([this](const Binding& binding, const Rest& rest) { Apply(binding, rest, rest.value); });
    _firstBindings = {};
    _firstRests = {};
    _moreBindings.clear();
    _bindingCount = 0;
    _clip = nullptr;
    _time = 0;
    _holding = false;
}

float Playback::normalizedTime() const {
    // A clip of 2 seconds at 5 seconds gives 2.5; without a clip the result is plain seconds.
    return static_cast<float>(_clip ? SafeDivide(_time, _clip->length) : _time);
}

void Playback::Bind(u32 track, Node& node) {
    const Binding binding{node, track};
    switch (_clip->tracks[track].channel) {
        case Channel::Position: return AddBinding(binding, {{}, Vec4(node.localPosition(), 0)});
        case Channel::Rotation: return AddBinding(binding, {{}, Vec4(node.localEulerAngles(), 0)});
        case Channel::Scale: return AddBinding(binding, {{}, Vec4(node.localScale(), 0)});
        case Channel::Color:
            for (const Ref<Renderer>& renderer : node.GetAllInChildren<Renderer>(true)) {
                const Color& rest = renderer->color;
                AddBinding(binding, {renderer, {rest.r, rest.g, rest.b, rest.a}});
            }
            return;
    }
}

void Playback::AddBinding(const Binding& binding, const Rest& rest) {
    // The count covers both stores: a tint over three renderers fills the two inline slots and
    // puts the third in the vector.
    if (_bindingCount < kInlineBindings) {
        _firstBindings[_bindingCount] = binding;
        _firstRests[_bindingCount] = rest;
    } else {
        _moreBindings.emplace_back(binding, rest);
    }
    ++_bindingCount;
}

void Playback::Apply(const Binding& binding, const Rest& rest, const Vec4& value) const {
    // The node, like the renderer below, may have gone since it was bound.
    if (!binding.node) return;

    switch (_clip->tracks[binding.track].channel) {
        case Channel::Position: return binding.node->SetLocalPosition(value);
        case Channel::Rotation: return binding.node->SetLocalEulerAngles(value);
        case Channel::Scale: return binding.node->SetLocalScale(Vec3(value));
        case Channel::Color:
            if (rest.renderer) rest.renderer->color = {value.r, value.g, value.b, value.a};
            return;
    }
}

}  // namespace ombrix::gfx
