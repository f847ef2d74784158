#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "host/render/camera.h"

namespace ombrix {

class RigidBody;

enum class CameraTypes : u8 { FirstView, SecondView, FreeView, DriveView };

enum class CameraFollowType : u8 {
    Static,  ///< Closes a tenth of the way to the target each frame.
    Tween,   ///< The owner moves the camera.
    Drive,   ///< The rig around the camera chases the target and turns with it.
};

/// A host camera that knows its view in map pixels and can follow a target.
class OmbrixCamera {
public:
    static constexpr i32 pixelPerUnit = 100;

    OmbrixCamera(u32 id, CameraTypes type, Ref<gfx::Camera> camera) : _id(id), _type(type), _bindCamera(camera) {}

    /// One frame of following. Nothing once the host camera is gone.
    void Update();
    /// Runs `callback` each frame in place of the follow modes; an empty one brings them back.
    void SetSelfUpdate(Callback callback) { _selfUpdate = std::move(callback); }

    u32 id() const { return _id; }
    CameraTypes type() const { return _type; }
    /// Empty once destroyed; the accessors that read it then throw.
    const Ref<gfx::Camera>& camera() const { return _bindCamera; }
    Ref<Node> transform() const { return _bindCamera.node(); }
    Vec3 position() const { return _bindCamera->node().position(); }
    void SetPosition(Vec3 position) { _bindCamera->node().SetPosition(position); }

    // The view

    float fieldOfView() const { return _bindCamera->fieldOfView; }
    void SetFieldOfView(float degrees) { _bindCamera->fieldOfView = degrees; }
    /// Half the visible height, in world units.
    float size() const { return _bindCamera->orthographicSize; }
    void SetSize(float size) { _bindCamera->orthographicSize = size; }
    i32 pixelWidth() const { return _bindCamera->pixelWidth(); }
    i32 pixelHeight() const { return _bindCamera->pixelHeight(); }
    /// What is visible, in map pixels.
    i32 fieldViewWidth() const;
    i32 fieldViewHeight() const;

    // Following

    CameraFollowType followType() const { return _followType; }
    void SetFollowType(CameraFollowType type) { _followType = type; }
    const Ref<Node>& target() const { return _target; }
    void SetTarget(Ref<Node> target);
    const Ref<RigidBody>& tragetRigidBody() const { return _tragetRigidBody; }
    Vec3 offsetPosition() const { return _offsetPosition; }
    void SetOffsetPosition(Vec3 offset) { _offsetPosition = offset; }

    // `Drive` following. Speeds are rates per second, angles degrees.

    const Ref<Node>& cameraWrapper() const { return _cameraWrapper; }
    void SetCameraWrapper(Ref<Node> rig) { _cameraWrapper = rig; }
    float moveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    float turnSpeed() const { return _turnSpeed; }
    void SetTurnSpeed(float speed) { _turnSpeed = speed; }
    float rollSpeed() const { return _rollSpeed; }
    void SetRollSpeed(float speed) { _rollSpeed = speed; }
    /// Whether the rig takes on the target's pitch.
    bool isFollowSlant() const { return _isFollowSlant; }
    void SetIsFollowSlant(bool follows) { _isFollowSlant = follows; }
    Vec3 rollUpAsix() const { return _rollUpAsix; }
    void SetRollUpAsix(Vec3 axis) { _rollUpAsix = axis; }
    /// The rig stops turning with a target that spins this fast; 0 turns with it at any rate.
    float maxTurnAngle() const { return _maxTurnAngle; }
    void SetMaxTurnAngle(float degreesPerSecond);
    /// The limit of the pitch, up to 90; 0 is no limit.
    float maxRollAngle() const { return _maxRollAngle; }
    void SetMaxRollAngle(float degrees);

private:
    void StaticFollow();
    void DriveFollow(float deltaTime);
    void DampTurning(float heading, float deltaTime);
    Vec3 LookDirection() const;

    u32 _id;
    CameraTypes _type;
    CameraFollowType _followType = CameraFollowType::Static;
    Ref<gfx::Camera> _bindCamera;
    Ref<Node> _cameraWrapper;
    Ref<Node> _target;
    Ref<RigidBody> _tragetRigidBody;
    Vec3 _offsetPosition{};
    Callback _selfUpdate;

    float _moveSpeed = 0;
    float _turnSpeed = 0;
    float _rollSpeed = 0;
    bool _isFollowSlant = true;
    float _maxTurnAngle = 0;
    float _maxRollAngle = 0;
    Vec3 _rollUpAsix{};
    float _lastFlatAngle = 0;
    float _currentTurnAmount = 1;
    float _turnSpeedVelocityChanged = 0;
};

using CameraPtr = std::shared_ptr<OmbrixCamera>;

}  // namespace ombrix
