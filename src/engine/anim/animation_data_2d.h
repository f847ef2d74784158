#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/timer_node.h"
#include "host/base/ordered_map.h"
#include "host/render/sprite_renderer.h"

namespace ombrix {

class ByteArray;

/// A frame's rectangle in its image and its anchor in that rectangle, in pixels from their top-left corners.
struct FrameData {
    u16 x = 0;
    u16 y = 0;
    u16 width = 0;
    u16 height = 0;
    i16 centerX = 0;
    i16 centerY = 0;
};

struct ActionData {
    /// By direction, one slot for each frame of the action.
    std::map<u32, std::vector<std::optional<FrameData>>> frames;
    /// Each frame's display time, in milliseconds.
    std::vector<u32> intervals;
};

struct AnimationFrame : FrameData {
    gfx::Sprite tex;
    u32 interval = 0;
};

using AnimationFramePtr = std::shared_ptr<const AnimationFrame>;

/// The frames of one 2D animation file (docs/animation.md). Images are decoded and sprites made when first asked for.
class AnimationData2D {
public:
    /// A frame's code is action x 1000 + direction x 100 + index.
    static constexpr u32 kCodesPerAction = 1000;
    static constexpr u32 kCodesPerDirection = 100;
    static constexpr u32 FrameCode(u32 action, u32 dir, u32 index) {
        return action * kCodesPerAction + dir * kCodesPerDirection + index;
    }
    /// Directions above this one are shown as mirror images.
    static constexpr u32 kLastDrawnDirection = 5;

    /// Null, with a log line, for a file that is cut short or garbled.
    static std::shared_ptr<AnimationData2D> Read(ByteArray bytes, std::string resPath);
    /// The resource with one action's frames in one direction.
    static std::string ImagePath(std::string_view resPath, u32 action, u32 dir);

    // `AnimationManager` keeps these: the users, and the pending destruction once there are none.
    i32 referCount = 1;
    TimerHandle timer;

    const std::string& resPath() const { return _resPath; }
    /// Of the widest and of the highest frame.
    u16 width() const { return _width; }
    u16 height() const { return _height; }

    u32 GetFrameCount(u32 action) const;
    /// Null when the file lacks the frame or its image is missing.
    AnimationFramePtr GetFrame(u32 action, u32 dir, u32 index);
    /// The first frame that was made, if any.
    AnimationFramePtr GetDefaultFrame() const;

    /// An image under key 0 counts for every action and direction.
    bool HasLoaded(u32 action, u32 dir) const;
    gfx::TexturePtr GetTexture(u32 action, u32 dir);
    std::string GetAnimPath(u32 action, u32 dir) const { return ImagePath(_resPath, action, dir); }
    /// The key is `dir | action << 8`.
    void SetTexture(u32 key, gfx::TexturePtr texture) { _textures[key] = std::move(texture); }

    /// Gives one reference back to the manager.
    void Clear();
    /// Frees the frames and images; no action is left.
    void Destroy();

private:
    // These answer false for a file that contradicts itself.
    bool ReadFile(ByteArray& bytes);
    bool ReadAction(ByteArray& bytes);
    bool ReadFrameBlock(ByteArray& bytes);
    const FrameData* FindRecord(u32 action, u32 dir, u32 index) const;

    std::map<u32, ActionData> _actions;
    OrderedMap<u32, AnimationFramePtr> _animFrames;
    std::map<u32, gfx::TexturePtr> _textures;
    std::string _resPath;
    u16 _height = 0;
    u16 _width = 0;
};

using AnimationData2DPtr = std::shared_ptr<AnimationData2D>;

}  // namespace ombrix
