#pragma once

#include "host/scene/ref.h"

namespace ombrix {

/// A turn of one node, spread evenly over some seconds.
class TransformData {
public:
    explicit TransformData(Ref<Node> transform) : _transform(transform) {}

    u32 id() const { return _transform.id(); }
    void SetRotationAngle(float degrees) { _rotationAngle = degrees; }
    void SetRotationTime(float seconds) { _rotationTime = seconds; }
    void SetRotationAxis(Vec3 axis) { _rotationAxis = axis; }
    void Clear();

    /// Turns by this frame's share. True, with nothing turned, once the turn is over or the node is gone.
    bool Update();

private:
    Ref<Node> _transform;
    float _rotationAngle = 0;
    Vec3 _rotationAxis{};
    float _rotationTime = 0;
    float _curRotationTime = 0;
};

}  // namespace ombrix
