/*
 * Converts a camera's view into map pixels and moves it once a frame. Update picks one path: a
 * custom callback, the static follow of the camera node, or the drive follow of the rig around it.
 * The drive follow carries the last heading and a damped turn share from frame to frame, so its
 * steps must run in order.
 */
#include "engine/camera/ombrix_camera.h"

#include "engine/time/ombrix_time.h"
#include "host/base/numbers.h"
#include "host/physics/collider.h"

namespace ombrix {
namespace {

constexpr float kFollowShare = 0.1f;  // of the way, each frame
constexpr Vec3 kWorldUp{0, 1, 0};

// Turning is free up to this share of the limit. It is cut quickly and given back slowly.
constexpr float kFreeTurnShare = 0.75f;
constexpr float kTurnCutSeconds = 0.1f;
constexpr float kTurnRecoverySeconds = 1;

/// One step of a critically damped spring.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime) {
    const float rate = 2 / smoothTime;
    const float offset = current - goal;
    const float drift = (velocity + rate * offset) * deltaTime;
    const float decay = std::exp(-rate * deltaTime);
    // With offset 1, velocity 0, smoothTime 1 and half a second, rate is 2, drift is 1 and decay
    // about 0.37, which leaves about 0.74 of the offset.
    velocity = (velocity - rate * drift) * decay;
    return goal + (offset + drift) * decay;
}

/// Turns one unit vector a share of the way to another.
Vec3 TurnTowards(Vec3 from, Vec3 to, float share) {
    return glm::slerp(Quat(1, 0, 0, 0), Quat(from, to), Clamp01(share)) * from;
}

bool IsZero(Vec3 vector) {
    // Compares the squared length, to keep vectors that have no usable direction away from
    // normalize.
    return glm::dot(vector, vector) < std::numeric_limits<float>::min();
}

}  // namespace

i32 OmbrixCamera::fieldViewHeight() const {
    // A size of 5 is 10 units of height, or 1000 map pixels.
    return SaturateCast<i32>(size() * pixelPerUnit * 2);
}

i32 OmbrixCamera::fieldViewWidth() const {
    // The 64-bit product cannot overflow. A 1920 by 1080 view 1000 map pixels high is about 1777
    // wide.
    return SaturateCast<i32>(SafeDivide(i64{pixelWidth()} * fieldViewHeight(), pixelHeight()));
}

void OmbrixCamera::SetTarget(Ref<Node> target) {
    _target = target;
    if (target) _tragetRigidBody = target->Get<RigidBody>();
}

void OmbrixCamera::SetMaxTurnAngle(float degreesPerSecond) {
    _maxTurnAngle = degreesPerSecond;
    // DampTurning no longer runs without a limit, so a reduced share would otherwise stay in
    // force.
    if (degreesPerSecond == 0) _currentTurnAmount = 1;
}

void OmbrixCamera::SetMaxRollAngle(float degrees) {
    _maxRollAngle = std::clamp(degrees, 0.0f, 90.0f);
}

void OmbrixCamera::Update() {
    if (!_bindCamera) return;
    if (!_selfUpdate.empty()) {
        Callback(_selfUpdate).Run();  // a copy, since it may replace itself
        return;
    }
    if (!_target) return;
    if (_followType == CameraFollowType::Static) StaticFollow();
    if (_followType == CameraFollowType::Drive && _cameraWrapper) DriveFollow(OmbrixTime::deltaTime());
}

void OmbrixCamera::StaticFollow() {
    SetPosition(glm::mix(position(), _target->position() + _offsetPosition, kFollowShare));
}

void OmbrixCamera::DriveFollow(float deltaTime) {
    const Vec3 forward = _target->forward();
    // Zero along +z and 90 along +x; height plays no part.
    const float heading = glm::degrees(std::atan2(forward.x, forward.z));
    if (_maxTurnAngle > 0 && deltaTime > 0) DampTurning(heading, deltaTime);
    // Stored after the damping, which needs the previous heading, and also without a limit, so
    // that one set later starts from a recent value.
    _lastFlatAngle = heading;

    Node& rig = *_cameraWrapper;
    rig.SetPosition(glm::mix(rig.position(), _target->position(), Clamp01(deltaTime * _moveSpeed)) + _offsetPosition);

    // Starts from world up each frame, so the lean does not build up: a share of 0.5 gives a
    // target banked by 40 degrees a lean of 20.
    _rollUpAsix = _rollSpeed > 0 ? TurnTowards(kWorldUp, _target->up(), deltaTime * _rollSpeed) : kWorldUp;
    const Vec3 look = LookDirection();
    if (IsZero(glm::cross(look, _rollUpAsix))) return;  // no rotation looks along its own up axis
    const Quat wanted = glm::quatLookAtLH(glm::normalize(look), _rollUpAsix);
    rig.SetRotation(glm::slerp(rig.rotation(), wanted, Clamp01(deltaTime * _turnSpeed * _currentTurnAmount)));
}

void OmbrixCamera::DampTurning(float heading, float deltaTime) {
    // The remainder takes the short way round: from 179 to -179 is 2 degrees, not 358.
    const float rate = std::abs(std::remainder(heading - _lastFlatAngle, 360.0f)) / deltaTime;
    // With a limit of 100, a rate of 80 gives 20 / 25, or 0.8, and a rate of 75 gives the full
    // share.
    const float wanted = Ratio(_maxTurnAngle - rate, _maxTurnAngle * (1 - kFreeTurnShare));
    const float smoothTime = wanted < _currentTurnAmount ? kTurnCutSeconds : kTurnRecoverySeconds;
    _currentTurnAmount = SmoothDamp(_currentTurnAmount, wanted, _turnSpeedVelocityChanged, smoothTime, deltaTime);
}

Vec3 OmbrixCamera::LookDirection() const {
    Vec3 look = _target->forward();
    if (!_isFollowSlant) {
        look.y = 0;
        // A target facing straight up or down has no flat direction, so the rig keeps its own.
        if (IsZero(look)) look = _cameraWrapper->forward();
    }
    if (_maxRollAngle > 0) {
        const float steepest = std::sin(glm::radians(_maxRollAngle));
        look.y = std::clamp(look.y, -steepest, steepest);
    }
    return look;
}

}  // namespace ombrix
