/*
 * Ties a logical unit to the render object that shows it, and through that to a scene node.
 * Binding sets the render object, the node and the entry in the shared pool, and unbinding undoes
 * all three, so that a node can be traced back to its unit. Position and animation calls go
 * through these handles and, when one is empty, do nothing or return a default.
 */
#include "engine/unit/game_unit.h"

#include "engine/anim/animation_object.h"
#include "engine/core/format.h"
#include "engine/render/render_animation_2d_object.h"
#include "engine/render/render_manager.h"

namespace ombrix {

float IAnimationGameUnit::animatorSpeed() const {
    const auto wrapper = animator();
    return wrapper ? wrapper->speed() : 0;
}

void IAnimationGameUnit::SetAnimatorSpeed(float speed) {
    if (const auto wrapper = animator()) wrapper->SetSpeed(speed);
}

void GameUnitBase::InitRenderObject(Ref<RenderObject> renderObj) {
    // Must come before the assignments below, because it erases the pool entry by the old node's
    // id.
    RemoveRenderObject();
    if (!renderObj) return;

    _referRenderObj = renderObj;
    renderObj->SetGameUnitID(_gameUnitID);
    _referGameObj = renderObj->referGameObj();
    // A node named "wolf" that shows unit 7 becomes "wolf[7]".
    if (_referGameObj) _referGameObj->SetName(Format("{0}[{1}]", _referGameObj->name(), _gameUnitID));
    AddToPool();
}

void GameUnitBase::RemoveRenderObject() {
    // The pool key is read from the node handle, so this must run before the handle is emptied.
    RemoveFromPool();
    _referGameObj = {};
    RenderManager::Inst().RemoveRenderObject(std::exchange(_referRenderObj, {}));
}

void GameUnitBase::Destroy() {
    // Needs the pool pointer, so it is cleared only afterwards; otherwise the entry would stay
    // behind.
    RemoveRenderObject();
    _pool = nullptr;
    _gameUnitID = 0;
}

void GameUnitBase::AddToPool() {
    // An entry already held for the node is kept, not overwritten.
    if (_pool && _referGameObj) _pool->try_emplace(_referGameObj.id(), _gameUnitID);
}

void GameUnitBase::RemoveFromPool() {
    if (_pool) _pool->erase(_referGameObj.id());  // the handle knows its id after the node has gone, too
}

u32 GameUnitBase::renderObjectID() const {
    return _referRenderObj ? _referRenderObj->id() : 0;
}

void GameUnitBase::SetRenderObjectName(std::string name) {
    if (_referGameObj) _referGameObj->SetName(std::move(name));
}

Vec3 GameUnitBase::position() const {
    return _referGameObj ? _referGameObj->position() : Vec3();
}

void GameUnitBase::SetPosition(Vec3 position) {
    if (_referGameObj) _referGameObj->SetPosition(position);
}

Vec3 GameUnitBase::localPosition() const {
    return _referGameObj ? _referGameObj->localPosition() : Vec3();
}

void GameUnitBase::SetLocalPosition(Vec3 position) {
    if (_referGameObj) _referGameObj->SetLocalPosition(position);
}

float GameUnitBase::GetHorizontalDistance(Vec3 point) const {
    return glm::length(GetHorizontalDir(point));
}

Vec3 GameUnitBase::GetHorizontalDir(Vec3 point) const {
    const Vec3 offset = point - position();
    return {offset.x, 0, offset.z};
}

Vec3 GameUnitBase::GetHorizontalNormalizedDir(Vec3 point) const {
    const Vec3 direction = GetHorizontalDir(point);
    const float length = glm::length(direction);
    // From the origin, the point (3, 5, 4) gives the offset (3, 0, 4), length 5 and the result
    // (0.6, 0, 0.8). The check avoids a division by zero.
    return length > 0 ? direction / length : Vec3();
}

float GameUnitBase::GetXDistance(Vec3 point) const {
    return point.x - position().x;
}

std::shared_ptr<IAnimationObject> GameUnitBase::BoundAnimator() const {
    const auto animated = _referRenderObj.As<RenderAnimationObject>();
    return animated ? animated->animator() : nullptr;
}

void MoveableGameUnit::Play(u32 action, u32 dir, u32 times, ActionCallback onCompleted, ActionCallback onLoop) {
    const auto frames = renderObject().As<RenderAnimation2DObject>();
    if (!frames) return;
    // Set only once the cast has succeeded; `Stop` leaves it as it is.
    _action = action;
    frames->Play(action, dir, times, std::move(onCompleted), std::move(onLoop));
}

void MoveableGameUnit::Stop(u32 frame) {
    if (const auto frames = renderObject().As<RenderAnimation2DObject>()) frames->Stop(frame);
}

}  // namespace ombrix
