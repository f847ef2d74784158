/*
 * Adds up frame time and turns the node by the matching fraction of the whole angle.
 */
#include "engine/render/transform_data.h"

#include "engine/time/ombrix_time.h"
#include "host/scene/node.h"

namespace ombrix {

void TransformData::Clear() {
    _rotationAngle = 0;
    _rotationTime = 0;
    _curRotationTime = 0;
}

bool TransformData::Update() {
    if (!_transform || _rotationAngle == 0 || _curRotationTime >= _rotationTime) return true;

    // Capped so the turn does not overshoot: 90 degrees over 1 second in frames of 0.4 gives 36,
    // 36 and 18.
    const float seconds = std::min(OmbrixTime::deltaTime(), _rotationTime - _curRotationTime);
    _curRotationTime += OmbrixTime::deltaTime();
    _transform->Rotate(_rotationAxis, seconds / _rotationTime * _rotationAngle);
    return false;
}

}  // namespace ombrix
