#include "engine/unit/game_unit.h"

#include "engine/core/not_built.h"
#include "engine/core/format.h"
#include "engine/render/render_manager.h"

namespace ombrix {

float IAnimationGameUnit::animatorSpeed() const {
    if (animator()) NOT_BUILT("IAnimationObject::speed");
    return 0;
}

void IAnimationGameUnit::SetAnimatorSpeed(float) {
    if (animator()) NOT_BUILT("IAnimationObject::SetSpeed");
}

void GameUnitBase::InitRenderObject(Ref<RenderObject> renderObj) {
    RemoveRenderObject();
    if (!renderObj) return;

    _referRenderObj = renderObj;
    renderObj->SetGameUnitID(_gameUnitID);
    _referGameObj = renderObj->referGameObj();
    if (_referGameObj) _referGameObj->SetName(Format("{0}[{1}]", _referGameObj->name(), _gameUnitID));
    AddToPool();
}

void GameUnitBase::RemoveRenderObject() {
    RemoveFromPool();
    _referGameObj = {};
    RenderManager::Inst().RemoveRenderObject(std::exchange(_referRenderObj, {}));
}

void GameUnitBase::Destroy() {
    RemoveRenderObject();
    _pool = nullptr;
    _gameUnitID = 0;
}

void GameUnitBase::AddToPool() {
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
    return length > 0 ? direction / length : Vec3();
}

float GameUnitBase::GetXDistance(Vec3 point) const {
    return point.x - position().x;
}

std::shared_ptr<IAnimationObject> GameUnitBase::BoundAnimator() const {
    const auto animated = _referRenderObj.As<RenderAnimationObject>();
    return animated ? animated->animator() : nullptr;
}

void MoveableGameUnit::Play(u32, u32, u32, ActionCallback, ActionCallback) {
    NOT_BUILT("RenderAnimation2DObject::Play");
}

void MoveableGameUnit::Stop(u32) {
    NOT_BUILT("RenderAnimation2DObject::Stop");
}

}  // namespace ombrix
