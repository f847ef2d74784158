#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/assets/asset.h"
#include "host/base/enum.h"
#include "host/scene/node.h"

namespace ombrix::gfx {

class Renderer;

/// What a track sets: its node's local position, angles in degrees or scale, or a tint on all renderers below it.
OMBRIX_ENUM(Channel, u8, Position, Rotation, Scale, Color);

struct Keyframe {
    float time = 0;
    Vec4 value{};
};

/// One value of one node over time.
struct Track {
    /// From the animated node; a track whose node is missing does nothing.
    std::string path;
    Channel channel = Channel::Position;
    /// Whether the value slows down at each key, rather than moving evenly between them.
    bool eased = true;
    /// In order of time.
    std::vector<Keyframe> keys;

    Vec4 ValueAt(float time) const;
    void Fields(auto& io) { io(path, channel, eased, keys); }
};

/// Keyframes for a tree of nodes. A clip that does not loop holds its last pose. Nothing changes a clip once it is
/// decoded, so it has no copies: every player of it, however many units, shares the one in the cache.
class AnimationClip final : public Asset {
public:
    static constexpr std::string_view kKind = "clip";
    static std::shared_ptr<AnimationClip> Decode(std::span<const u8> payload);

    /// In seconds.
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;

    void Fields(auto& io) { io(length, loops, tracks); }
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

/// A clip playing on a tree of nodes. It remembers what it changes, so that the next clip starts from the rest pose.
class Playback {
public:
    /// Restores the rest pose and starts `clip`, which may be null, from its beginning.
    void Start(const Node& root, AnimationClipPtr clip);
    /// Moves on and poses the nodes.
    void Advance(float seconds);
    /// Restores the rest pose.
    void Stop();

    const AnimationClipPtr& clip() const { return _clip; }
    /// Passes through the clip so far; it keeps growing after the end, looping or not.
    float normalizedTime() const;
    bool finished() const { return !_clip || (!_clip->loops && _time >= _clip->length); }

private:
    /// What a frame reads of a bound track: the node that it poses. A colour track has one for each renderer below.
    struct Binding {
        // 24 bytes with the index in the end of the handle, so that the first binding shares the cache line of the
        // clock and the clip. Assign the handle or copy the whole binding: building the handle in its place, or
        // copying its bytes, would overwrite the index.
        [[no_unique_address]] Ref<Node> node;
        u32 track = 0;
    };
    /// What only stopping and colour tracks read.
    struct Rest {
        Ref<Renderer> renderer;
        Vec4 value;
    };

    /// Most clips move one or two nodes. Their bindings stay inside the playback, which a frame reads anyway, so
    /// that posing thousands of units does not wait for a separate block of memory each; more spill into the heap.
    static constexpr u32 kInlineBindings = 2;

    void Bind(u32 track, Node& node);
    void AddBinding(const Binding& binding, const Rest& rest);
    template <class F>
    void ForEachBinding(F&& visit) const {
        for (u32 i = 0; i < std::min(_bindingCount, kInlineBindings); ++i) visit(_firstBindings[i], _firstRests[i]);
        // Only then, so that a frame of a small clip does not read the vector.
        if (_bindingCount <= kInlineBindings) return;
        for (const auto& [binding, rest] : _moreBindings) visit(binding, rest);
    }
    void Apply(const Binding& binding, const Rest& rest, const Vec4& value) const;

    // What a frame reads comes first.
    AnimationClipPtr _clip;
    double _time = 0;
    u32 _bindingCount = 0;
    bool _holding = false;
    std::array<Binding, kInlineBindings> _firstBindings;
    std::array<Rest, kInlineBindings> _firstRests;
    std::vector<std::pair<Binding, Rest>> _moreBindings;
};

}  // namespace ombrix::gfx
