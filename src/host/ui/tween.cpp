/*
 * Runs a progress value between 0 and 1 and writes the matching blend of two values to a node.
 * Each frame goes from OnFrame, which uses up the delay, to Advance, which moves the progress and
 * ends in Sample or, for a finished single play, in Complete. Sample applies the curve and calls
 * OnUpdate, where ValueTween blends and its Access type writes to the node. Progress and direction
 * outlive a stop, so a play resumes where it was unless Rewind or Restart is called.
 */
#include "host/ui/tween.h"

#include "host/base/numbers.h"
#include "host/scene/scene.h"
#include "host/ui/anchor.h"
#include "host/ui/widget.h"

namespace ombrix::ui {

void Tween::Describe(ClassBuilder<Tween> type) {
    type.Property("duration", &Tween::SetDuration)
        .Property("delay", &Tween::SetDelay)
        .Property("play", &Tween::SetStyle)
        .Property("curve", &Tween::SetCurve)
        .Property("autoPlay", &Tween::SetEnabled);
}

void Tween::PlayForward() {
    _reversed = false;
    SetEnabled(true);
}

// From a progress of 0.3 this runs back to 0. From 0 there is nothing left to cover, so a single
// play finishes on its next frame.
void Tween::PlayReverse() {
    _reversed = true;
    SetEnabled(true);
}

void Tween::Rewind() {
    // Clearing this makes the delay count again for a forward play.
    _waited = 0;
    Sample(_reversed ? 1 : 0, false);
}

void Tween::Restart() {
    // The direction has to be set first, because Rewind chooses its end by it.
    PlayForward();
    Rewind();
}

void Tween::Sample(float progress, bool isFinished) {
    _progress = Clamp01(progress);
    OnUpdate(_curve.Evaluate(_progress), isFinished);
}

void Tween::SetFinishCallback(Owner owner, std::function<void()> callback) {
    ClearFinishCallbacks();
    AddFinishCallback(owner, std::move(callback));
}

void Tween::AddFinishCallback(Owner owner, std::function<void()> callback) {
    // One owner has at most one entry; entries that have become empty are dropped along the way.
    std::erase_if(_onFinished, [&](const Callback<>& other) { return !other || other.owner() == owner; });
    _onFinished.emplace_back().Set(owner, std::move(callback));
}

void Tween::OnStarted() {
    Sample(_progress, false);  // so that the first picture already shows the start
}

void Tween::Rearm(float seconds) {
    _duration = seconds;
    _delay = 0;
    _style = TweenStyle::Once;
    _curve = {};
    ClearFinishCallbacks();
}

void Tween::OnFrame() {
    float seconds = Scene::Inst().unscaledDeltaTime();
    // The delay holds back only a forward play that is still at 0. `_waited` is not cleared when a
    // loop starts over, so later passes do not wait.
    if (!_reversed && _progress == 0 && _waited < _delay) {
        _waited += seconds;
        if (_waited < _delay) return;
        // The part of the frame beyond the delay is played: with a delay of 0.5, 0.48 waited and a
        // frame of 0.05, the tween advances by 0.03.
        seconds = _waited - _delay;
    }
    Advance(seconds);
}

void Tween::Advance(float seconds) {
    // A duration of 0 or less covers a whole pass in one frame, and avoids the division.
    const float step = _duration > 0 ? seconds / _duration : 1;
    // How far the current pass has come, whichever way it runs.
    float covered = (_reversed ? 1 - _progress : _progress) + step;
    if (covered >= 1 && _style == TweenStyle::Once) {
        Complete();
        return;
    }

    // An odd number of completed passes turns the direction round, an even number leaves it. Going
    // forward at 0.75 with a step of 0.5, `covered` is 1.25: the tween turns, 0.25 remains, and
    // the new progress is 1 - 0.25 = 0.75.
    if (_style == TweenStyle::PingPong && std::fmod(covered, 2.0f) >= 1) _reversed = !_reversed;
    covered -= std::floor(covered);
    Sample(_reversed ? 1 - covered : covered, false);
}

void Tween::Complete() {
    // Disabling comes before the callbacks, so that one which restarts the tween is not undone.
    // The loop below reads only the local copy, so it holds even if a callback destroys this
    // tween.
    SetEnabled(false);
    Sample(_reversed ? 0 : 1, true);
    const std::vector<Callback<>> callbacks = _onFinished;  // they may replace themselves
    for (const Callback<>& callback : callbacks) callback();
}

template <class Access>
void ValueTween<Access>::Describe(ClassBuilder<ValueTween> type) {
    Tween::Describe(type);
    type.Property("from", &ValueTween::SetFrom)
        .Property("to", &ValueTween::SetTo)
        .Property("relative", &ValueTween::_relative);
}

template <class Access>
Ref<ValueTween<Access>> ValueTween<Access>::Begin(Ref<Node> node, float seconds, Value to) {
    const Ref<ValueTween> tween = node->GetOrAdd<ValueTween>();
    tween->Rearm(seconds);
    // The current value is read before Play samples, so the first write leaves the node where it
    // is.
    tween->Play(Access::Read(*node), to, seconds);
    return tween;
}

template <class Access>
void ValueTween<Access>::Play(Value from, Value to, float seconds) {
    if constexpr (requires { _access.Forget(); }) _access.Forget();
    // Both ends must be in place before Restart, which writes the start value to the node at once.
    _from = from;
    _to = to;
    SetDuration(seconds);
    Restart();
}

template <class Access>
void ValueTween<Access>::OnCreate() {
    _access = {};  // a clone remembers nothing of the original's node
    // Clearing the flag makes the offsets count once: with the node at 40, a `from` of -100
    // becomes -60, and a later clone does not add its position again.
    if (!std::exchange(_relative, false)) return;
    _from += Access::Read(node());
    _to += Access::Read(node());
}

template <class Access>
void ValueTween<Access>::OnEnable() {
    Tween::OnEnable();
    if constexpr (requires { _access.Forget(); }) _access.Forget();
}

template <class Access>
void ValueTween<Access>::OnUpdate(float factor, bool) {
    // The factor is not clamped, so a curve may overshoot: from 0 to 100, a factor of 1.1 gives
    // 110.
    _access.Write(node(), _from * (1 - factor) + _to * factor);
}

void PositionAccess::Write(Node& node, Vec3 position) {
    if (!_anchorKnown) {
        _anchor = node.Get<Anchor>();
        _hasAnchor = static_cast<bool>(_anchor);
        _anchorKnown = true;
    }
    // The anchor has to move first, since the offset is measured from the node's old position. The
    // handle is tested again because the anchor may have gone since the lookup.
    if (_hasAnchor && _anchor) _anchor->MoveBy(position - node.localPosition());
    node.SetLocalPosition(position);
}

float AlphaAccess::Read(const Node& node) {
    return AlphaOf(node);
}

void AlphaAccess::Write(Node& node, float alpha) {
    SetAlpha(node, alpha);
}

// The member templates are defined in this source file and declared `extern` in the header, so a
// new Access type needs an instantiation here as well.
template class ValueTween<PositionAccess>;
template class ValueTween<ScaleAccess>;
template class ValueTween<RotationAccess>;
template class ValueTween<AlphaAccess>;

OMBRIX_COMPONENT(TweenPosition);
OMBRIX_COMPONENT(TweenScale);
OMBRIX_COMPONENT(TweenRotation);
OMBRIX_COMPONENT(TweenAlpha);

}  // namespace ombrix::ui
