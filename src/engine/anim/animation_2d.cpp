/*
 * Steps a sprite through the frames of an action on a repeating timer. `Play` sets the action,
 * direction and rounds, and starts the timer if none runs; `Tick` moves on when the current frame
 * has had its time, `WrapAround` counts the rounds, and `GetCurFrame` puts the picture on the
 * renderer. Callbacks run in the middle of a tick and may delete the player, so an `Owner` is
 * asked whether it is still alive before members are used again.
 */
#include "engine/anim/animation_2d.h"

#include "engine/core/engine_object_extension.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"

namespace ombrix {
namespace {

constexpr std::string_view kTint = "_TintColor";
/// A direction and its mirror image add up to this.
constexpr u32 kMirrorSum = 2 * AnimationData2D::kLastDrawnDirection;

/// Takes a copy, since a callback may replace itself or delete its player.
template <class Function, class... Arguments>
void RunIfSet(Function callback, Arguments... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

Animation2D::Animation2D(Ref<gfx::SpriteRenderer> sprite, i32 layer, bool isEffects)
    : _sprite(sprite),
      _material(std::make_shared<gfx::Material>(
          gfx::Shader::Find(isEffects ? "Sprites/Default" : "Particles/Alpha Blended"))) {
    if (_sprite) _sprite->SetMaterial(_material);
    SetLayer(layer);
}

void Animation2D::Play(u32 action, u32 dir, u32 times) {
    if (action == 0 || dir == 0 || !animationData) return;
    const u32 frameCount = animationData->GetFrameCount(action);
    if (frameCount == 0) return;

    _playTimes = times;
    _curFrameCount = frameCount;
    // Another action drops the old timer and begins at frame 0. Another direction alone keeps
    // both, and shows when the next frame is fetched.
    if (action != _action) Stop(true);
    _action = action;
    _dir = dir;
    if (_timer || !GetCurFrame()) return;

    _curPlayTimes = 0;
    _curFrameTime = 0;
    // The timer only polls; `Tick` decides by the frame's own interval whether to advance.
    _timer = TimerManager::Inst().AddListener({this, &Animation2D::Tick}, 1000 / kAnimFPS, kForever);
}

void Animation2D::Stop(bool begin) {
    // Without `begin` the index stays, so playing the same action again resumes at that frame,
    // though its rounds are counted from 0.
    if (begin) _frameIndex = 0;
    _curFrame = nullptr;
    _curPlayTimes = 0;
    _curFrameTime = 0;
    CancelTimer(_timer);
}

void Animation2D::Linkage(u32 action, u32 dir, u32 frame) {
    _action = action;
    _dir = dir;
    _frameIndex = frame;
    GetCurFrame();
}

bool Animation2D::GetCurFrame() {
    // Having nothing to draw on is no failure, so `Play` still starts its timer.
    if (!_isRender || !_sprite) return true;

    _sprite->flipX = _dir > AnimationData2D::kLastDrawnDirection;
    // If the last drawn direction were 5, the sum would be 10, and direction 7 would show
    // direction 3 flipped.
    const u32 drawnDir = _sprite->flipX ? kMirrorSum - _dir : _dir;
    _curFrame = animationData ? animationData->GetFrame(_action, drawnDir, _frameIndex) : nullptr;
    UpdateRenderer();
    return _curFrame != nullptr;
}

void Animation2D::UpdateRenderer() {
    if (_sprite && _curFrame) _sprite->sprite = _curFrame->tex;
}

void Animation2D::Tick() {
    if (!_curFrame) return;
    const float now = OmbrixTime::time();
    // The interval is in milliseconds: 125 at a rate of 0.5 gives 62.5, cut to 62.
    if ((now - _curFrameTime) * 1000 < std::trunc(_intervalRate * static_cast<float>(_curFrame->interval))) return;

    // Of four frames, index 3 steps to 4 and wraps to 0. The tick ends here if the last round is
    // over or a callback deleted the player.
    if (++_frameIndex >= _curFrameCount && !WrapAround()) return;
    if (!GetCurFrame()) Stop(true);

    const Owner self = this;
    if (events) events->Dispatch(_action, _frameIndex);
    if (!self.alive()) return;
    _curFrameTime = now;
    RunIfSet(_onLinkage, _action, _dir, _frameIndex);
}

bool Animation2D::WrapAround() {
    _frameIndex = 0;
    ++_curPlayTimes;
    // Zero rounds means forever; with 2, the second wrap is the last.
    const bool done = _playTimes != 0 && _curPlayTimes >= _playTimes;
    // Stopping comes before the callbacks, so that one of them may call `Play` without its new
    // timer being cancelled here.
    if (done) Stop(true);

    const Owner self = this;
    RunIfSet(loopCallback);
    if (done && self.alive()) RunIfSet(compCallback);
    return !done && self.alive();
}

void Animation2D::Destroy() {
    Stop(true);
    _action = _dir = _playTimes = _curFrameCount = 0;
    compCallback = nullptr;
    loopCallback = nullptr;
    if (_sprite) _sprite->sprite = {};
    _sprite = nullptr;
    // Leaves `_material` null, which turns later calls of `SetAlpha` and `SetColor` into no-ops.
    EngineObjectExtension::DestroyRes(std::exchange(_material, nullptr));
}

void Animation2D::SetRenderSingleImage(const gfx::TexturePtr& tex) {
    if (!_sprite || !tex) return;
    _sprite->sprite = gfx::Sprite::Of(tex);
    _material->SetMainTexture(tex);
}

void Animation2D::SetAlpha(float val) {
    if (_material) _material->SetColor(kTint, _material->GetColor(kTint).WithAlpha(val));
}

void Animation2D::SetColor(u32 color) {
    if (_material) _material->SetColor(kTint, Color::FromRgb(color));
}

void Animation2D::SetLayer(i32 layer) {
    if (_sprite) _sprite->sortingOrder = layer;
}

bool Animation2D::AddEvent(u32 action, u32 index, Owner thisObj, EventHandler::Function callback, Args args) {
    // The table is made with the first event, so players without events carry none.
    if (!events) events = std::make_shared<FrameEvents>();
    return events->Add(action, index, {thisObj, std::move(callback), std::move(args)});
}

void Animation2D::RemoveEvent(u32 action, u32 index) {
    if (events) events->Remove(action, index);
}

}  // namespace ombrix
