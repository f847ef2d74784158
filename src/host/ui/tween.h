#pragma once

#include "host/ui/anchor.h"
#include "host/ui/curve.h"
#include "host/ui/element.h"

namespace ombrix::ui {

OMBRIX_ENUM(TweenStyle, u8, Once, Loop, PingPong);

/// Plays a factor from 0 to 1 over some seconds of real time. It plays while it is enabled, so one that a template
/// carries starts by itself; `SetEnabled(false)` stops it where it is, and it disables itself when it finishes.
class Tween : public Element {
public:
    static void Describe(ClassBuilder<Tween> type);

    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    /// Waited before playing forward from the beginning.
    float delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    TweenStyle style() const { return _style; }
    void SetStyle(TweenStyle style) { _style = style; }
    void SetCurve(Curve curve) { _curve = std::move(curve); }

    /// 0..1, before the curve.
    float progress() const { return _progress; }
    bool reversed() const { return _reversed; }

    /// Play on from the current progress.
    void PlayForward();
    void PlayReverse();
    /// Goes to the end that the current direction starts from, and shows it.
    void Rewind();
    /// Plays forward from the beginning.
    void Restart();
    void Sample(float progress, bool isFinished);

    /// Finish callbacks stay for later plays. They may restart the tween or destroy its node.
    void SetFinishCallback(Owner owner, std::function<void()> callback);
    /// Keeps those of other owners, and replaces an earlier one of this owner.
    void AddFinishCallback(Owner owner, std::function<void()> callback);
    void ClearFinishCallbacks() { _onFinished.clear(); }

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

protected:
    /// Shows the value at `factor`, which a curve may take a little beyond 0..1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    void OnStarted() override;

    /// Prepares a single, even play without callbacks.
    void Rearm(float seconds);

private:
    void OnFrame() override;
    void Advance(float seconds);
    void Complete();

    // What a frame reads comes first, right after the element's own fields, and the callbacks of the end last, so that
    // a playing tween touches as few cache lines as it can when thousands of units walk.
    float _duration = 1;
    float _delay = 0;
    float _waited = 0;
    float _progress = 0;
    TweenStyle _style = TweenStyle::Once;
    bool _reversed = false;
    Curve _curve;
    Uncloned<std::vector<Callback<>>> _onFinished;
};

/// A tween of one property of its node, which `Access` reads and writes.
template <class Access>
class ValueTween final : public Tween {
public:
    using Value = typename Access::Value;

    static void Describe(ClassBuilder<ValueTween> type);

    /// Plays the node's tween of this kind, added if need be, from the current value to `to`. Its earlier delay, style,
    /// curve and callbacks are dropped.
    static Ref<ValueTween> Begin(Ref<Node> node, float seconds, Value to);

    Value from() const { return _from; }
    void SetFrom(Value from) { _from = from; }
    Value to() const { return _to; }
    void SetTo(Value to) { _to = to; }
    /// Plays from the beginning with these values, keeping everything else.
    void Play(Value from, Value to, float seconds);

    void SetStartToCurrentValue() override { _from = Access::Read(node()); }
    void SetEndToCurrentValue() override { _to = Access::Read(node()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(float factor, bool isFinished) override;

    Value _from = Access::kRest;
    Value _to = Access::kRest;
    bool _relative = false;  // the template gives both as offsets from the node's own value
    Access _access;          // what it remembers of the node between frames
};

/// Moves an anchored node's anchor with it. The anchor is looked up once a play rather than once a frame, since walking
/// the node's components costs more than the move itself when thousands of units walk.
class PositionAccess {
public:
    using Value = Vec3;
    static inline const Vec3 kRest{0};
    static Vec3 Read(const Node& node) { return node.localPosition(); }
    void Write(Node& node, Vec3 position);
    void Forget() { _anchorKnown = false; }

private:
    // The flags first: most moved nodes have no anchor, and then the handle, which lies further on, is not read.
    bool _anchorKnown = false;
    bool _hasAnchor = false;
    Ref<Anchor> _anchor;
};

struct ScaleAccess {
    using Value = Vec3;
    static inline const Vec3 kRest{1};
    static Vec3 Read(const Node& node) { return node.localScale(); }
    static void Write(Node& node, Vec3 scale) { node.SetLocalScale(scale); }
};

struct RotationAccess {
    using Value = Vec3;
    static inline const Vec3 kRest{0};
    static Vec3 Read(const Node& node) { return node.localEulerAngles(); }
    static void Write(Node& node, Vec3 degrees) { node.SetLocalEulerAngles(degrees); }
};

struct AlphaAccess {
    using Value = float;
    static constexpr float kRest = 1;
    static float Read(const Node& node);
    static void Write(Node& node, float alpha);
};

using TweenPosition = ValueTween<PositionAccess>;
using TweenScale = ValueTween<ScaleAccess>;
using TweenRotation = ValueTween<RotationAccess>;
using TweenAlpha = ValueTween<AlphaAccess>;

extern template class ValueTween<PositionAccess>;
extern template class ValueTween<ScaleAccess>;
extern template class ValueTween<RotationAccess>;
extern template class ValueTween<AlphaAccess>;

}  // namespace ombrix::ui
