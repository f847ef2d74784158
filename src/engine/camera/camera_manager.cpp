/*
 * Registers cameras by id and tracks which one is current. The current camera is held by its own
 * shared pointer, so it does not depend on staying registered. Targets and the frame update reach
 * it through GetCamera(), which hides it once its host camera is gone.
 */
#include "engine/camera/camera_manager.h"

namespace ombrix {
namespace {

bool Aim(const CameraPtr& camera, Ref<Node> target) {
    if (camera) camera->SetTarget(target);
    return camera != nullptr;
}

}  // namespace

CameraPtr CameraManager::CreateCamera(u32 id, CameraTypes type, Ref<gfx::Camera> camera) const {
    return _cameraDic.contains(id) ? nullptr : std::make_shared<OmbrixCamera>(id, type, camera);
}

// Creating a camera does not reserve its id, so the check happens again here: emplace refuses an
// id taken in the meantime.
bool CameraManager::AddCamera(const CameraPtr& camera) {
    return camera && _cameraDic.emplace(camera->id(), camera).second;
}

void CameraManager::RemoveCamera(const CameraPtr& camera) {
    if (camera) RemoveCamera(camera->id());
}

bool CameraManager::SetCamera(const CameraPtr& camera) {
    // Compares pointers too, so an unregistered camera that merely shares a registered id is
    // refused.
    return camera && GetCamera(camera->id()) == camera && SetCamera(camera->id());
}

bool CameraManager::SetCamera(u32 id) {
    const CameraPtr camera = GetCamera(id);
    if (camera) _currentCamera = camera;
    return camera != nullptr;
}

CameraPtr CameraManager::GetCamera(u32 id) const {
    const auto found = _cameraDic.find(id);
    return found != _cameraDic.end() ? found->second : nullptr;
}

CameraPtr CameraManager::GetCamera() const {
    return _currentCamera && _currentCamera->camera() ? _currentCamera : nullptr;
}

bool CameraManager::SetCameraTarget(u32 id, Ref<Node> target) {
    return Aim(GetCamera(id), target);
}

bool CameraManager::SetCameraTarget(Ref<Node> target) {
    return Aim(GetCamera(), target);
}

void CameraManager::Update() {
    // The local pointer keeps the camera alive even if its update callback switches or unregisters
    // it.
    if (const CameraPtr camera = GetCamera()) camera->Update();
}

}  // namespace ombrix
