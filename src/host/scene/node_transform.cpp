/*
 * Keeps a node's place as local position, rotation and scale, and derives world values through the
 * chain of parents. The world matrix is cached: a change marks the node and its descendants stale,
 * and the next read rebuilds what it needs on the way up. World setters convert into the parent's
 * space and end in the local setters, which ignore equal values. World rotation and scale are not
 * cached but multiplied along the parents at each call.
 */
#include <cmath>

#include "host/scene/node.h"

namespace ombrix {
namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

Quat Turn(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float WrappedDegrees(float radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    // -90 degrees becomes 270, while -0.00005 becomes 0 instead of jumping to almost 360.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

Vec3 DivideOrZero(const Vec3& value, const Vec3& divisor) {
    Vec3 result(0);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // An axis with divisor 0 yields 0, which keeps infinities and NaN out of the transforms of
        // flattened nodes.
        if (divisor[axis] != 0) result[axis] = value[axis] / divisor[axis];
    }
    return result;
}

}  // namespace

Quat FromEulerAngles(const Vec3& degrees) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // `ToEulerAngles` relies on this order.
    return Turn(degrees.y, kUp) * Turn(degrees.x, kRight) * Turn(degrees.z, kForward);
}

Vec3 ToEulerAngles(const Quat& rotation) {
    constexpr float kNearlyVertical = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry slightly past 1, where `asin` would return NaN.
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = WrappedDegrees(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll turn about the same axis; all of the turn is given to yaw.
    if (std::abs(sinPitch) > kNearlyVertical) return {pitch, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

void Node::Moved() {
    InvalidateWorld();
    Touch();
}

void Node::InvalidateWorld() {
    if (_worldStale) return;  // then everything below is stale too
    _worldStale = true;
    for (Node* child : _children) child->InvalidateWorld();
}

const Mat4& Node::worldMatrix() const {
    if (_worldStale) {
        Mat4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation makes scale act first, then rotation, then the
        // translation set below.
        for (int axis = 0; axis < Vec3::length(); ++axis) local[axis] *= _localScale[axis];
        local[3] = Vec4(_localPosition, 1);
        // The parent is refreshed before this node, so a fresh node does not end up below a stale
        // one; the early return in `InvalidateWorld` depends on that.
        _world = _parent == nullptr ? local : _parent->worldMatrix() * local;
        _worldStale = false;
    }
    return _world;
}

void Node::RebaseOn(const Node* parent) {
    // All three are read before any write, because the getters compute from the local fields
    // replaced below.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    _localPosition = parent == nullptr ? worldPosition : parent->ToLocal(worldPosition);
    _localRotation = parent == nullptr ? worldRotation : glm::inverse(parent->rotation()) * worldRotation;
    _localScale = parent == nullptr ? scale : DivideOrZero(scale, parent->worldScale());
    InvalidateWorld();
}

void Node::SetLocalPosition(const Vec3& position) {
    if (_localPosition == position) return;
    _localPosition = position;
    Moved();
}

void Node::SetLocalX(float x) {
    SetLocalPosition({x, _localPosition.y, _localPosition.z});
}

void Node::SetLocalY(float y) {
    SetLocalPosition({_localPosition.x, y, _localPosition.z});
}

void Node::SetLocalZ(float z) {
    SetLocalPosition({_localPosition.x, _localPosition.y, z});
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (_localRotation == rotation) return;
    _localRotation = rotation;
    Moved();
    // Called after `Moved`, so a listener that asks for the world matrix gets the new one.
    if (_turnsWatched && turnListener != nullptr) turnListener(*this);
}

void Node::SetLocalScale(const Vec3& scale) {
    if (_localScale == scale) return;
    _localScale = scale;
    Moved();
}

Vec3 Node::localEulerAngles() const {
    return ToEulerAngles(_localRotation);
}

void Node::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(FromEulerAngles(degrees));
}

Vec3 Node::position() const {
    return Vec3(worldMatrix()[3]);
}

Quat Node::rotation() const {
    return _parent == nullptr ? _localRotation : _parent->rotation() * _localRotation;
}

Vec3 Node::eulerAngles() const {
    return ToEulerAngles(rotation());
}

Vec3 Node::worldScale() const {
    // Multiplied axis by axis, so the skew of a turned child under an unevenly scaled parent shows
    // only in the matrix.
    return _parent == nullptr ? _localScale : _parent->worldScale() * _localScale;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent == nullptr ? position : _parent->ToLocal(position));
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent == nullptr ? rotation : glm::inverse(_parent->rotation()) * rotation);
}

void Node::SetEulerAngles(const Vec3& degrees) {
    SetRotation(FromEulerAngles(degrees));
}

Vec3 Node::right() const {
    return rotation() * kRight;
}

Vec3 Node::up() const {
    return rotation() * kUp;
}

Vec3 Node::forward() const {
    return rotation() * kForward;
}

void Node::Rotate(const Vec3& axis, float degrees) {
    if (axis == Vec3(0)) return;
    // Multiplying on the right turns about an axis in the node's own space; normalising stops
    // rounding errors from piling up over many calls.
    SetLocalRotation(glm::normalize(_localRotation * Turn(degrees, axis)));
}

void Node::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    if (axis == Vec3(0)) return;
    const Quat turn = Turn(degrees, axis);
    // With the origin as `point`, 90 degrees about y takes (1, 0, 0) to (0, 0, -1).
    SetPosition(point + turn * (position() - point));
    SetRotation(glm::normalize(turn * rotation()));
}

void Node::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 direction = target - position();
    if (direction == Vec3(0)) return;
    const bool alongUp = glm::cross(worldUp, direction) == Vec3(0);
    // A direction parallel to `worldUp` leaves the roll undefined, so another up vector steps in:
    // z, or y when the direction itself runs along z.
    const Vec3 anyOtherAxis = direction.x == 0 && direction.y == 0 ? kUp : kForward;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), alongUp ? anyOtherAxis : worldUp));
}

Vec3 Node::ToWorld(const Vec3& localPoint) const {
    return Vec3(worldMatrix() * Vec4(localPoint, 1));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = _parent == nullptr ? worldPoint : _parent->ToLocal(worldPoint);
    // Undoes the node's own steps in reverse: at x = 4 with scale 2 and no turn, 10 in the parent
    // becomes 3.
    return DivideOrZero(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

}  // namespace ombrix
