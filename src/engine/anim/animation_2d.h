#pragma once

#include <functional>
#include <memory>

#include "engine/anim/animation_data_2d.h"
#include "engine/anim/frame_events.h"

namespace ombrix {

/// Plays the frames of an `AnimationData2D` on one sprite renderer. Actions count from 1; directions run from 1 to 9,
/// of which 6 to 9 are 4 to 1 mirrored. Any callback may stop, redirect or delete the player.
class Animation2D : public Tracked {
public:
    using LinkageCallback = std::function<void(u32 action, u32 dir, u32 frameIndex)>;

    /// `layer` is the sorting order.
    Animation2D(Ref<gfx::SpriteRenderer> sprite, i32 layer, bool isEffects);
    Animation2D(const Animation2D&) = delete;
    Animation2D& operator=(const Animation2D&) = delete;

    /// After the last of the plays asked for.
    std::function<void()> compCallback;
    /// After every play, the last one too.
    std::function<void()> loopCallback;
    AnimationData2DPtr animationData;
    /// May be null, or shared with the owner. An event fires when a step reaches its frame.
    std::shared_ptr<FrameEvents> events;

    /// `times` 0 is for ever. The action that is playing goes on from its frame, in the new direction.
    void Play(u32 action, u32 dir, u32 times);
    /// With `begin` it rewinds. The renderer keeps its picture.
    void Stop(bool begin);
    /// Shows one frame at once, without events or callbacks.
    void Linkage(u32 action, u32 dir, u32 frame);
    /// Fetches and shows the current frame; false when there is none.
    bool GetCurFrame();
    void UpdateRenderer();
    void Destroy();

    /// Shows a whole texture instead of frames.
    void SetRenderSingleImage(const gfx::TexturePtr& tex);
    void SetAlpha(float val);
    /// 0xRRGGBB; the alpha becomes 1.
    void SetColor(u32 color);
    void SetLayer(i32 layer);
    i32 GetLayer() const { return _sprite ? _sprite->sortingOrder : 0; }

    bool AddEvent(u32 action, u32 index, Owner thisObj, EventHandler::Function callback, Args args = {});
    void RemoveEvent(u32 action, u32 index);
    void RemoveAllEvent() { events = nullptr; }
    /// Called after every step.
    void SetOnLinkage(LinkageCallback value) { _onLinkage = std::move(value); }

    const AnimationData2DPtr& GetAnimationData() const { return animationData; }
    u32 GetCurDir() const { return _dir; }
    u32 GetAnimationFrameHeight() const { return _curFrame ? _curFrame->height : 0; }
    u32 GetAnimationFrameWidth() const { return _curFrame ? _curFrame->width : 0; }
    /// A factor on every display time.
    void SetIntervalRate(float value) { _intervalRate = value; }
    /// While false, no frames are fetched or shown.
    void SetIsRender(bool val) { _isRender = val; }

private:
    static constexpr u32 kAnimFPS = 20;

    void Tick();
    /// False when playing is over, or the player gone.
    bool WrapAround();

    u32 _action = 0;
    u32 _dir = 0;
    u32 _frameIndex = 0;
    u32 _playTimes = 0;
    u32 _curPlayTimes = 0;
    AnimationFramePtr _curFrame;
    u32 _curFrameCount = 0;
    /// The game time of the latest step.
    float _curFrameTime = 0;
    /// Set while it plays.
    TimerHandle _timer;
    Ref<gfx::SpriteRenderer> _sprite;
    bool _isRender = true;
    gfx::MaterialPtr _material;
    LinkageCallback _onLinkage;
    float _intervalRate = 1;
};

}  // namespace ombrix
