#pragma once

#include <map>

#include "engine/camera/ombrix_camera.h"
#include "engine/core/singleton.h"

namespace ombrix {

/// Keeps the cameras by id and moves the current one once a frame.
class CameraManager : public OmbrixSingleton<CameraManager> {
public:
    /// A camera that is not registered yet; null when the id is taken.
    CameraPtr CreateCamera(u32 id, CameraTypes type, Ref<gfx::Camera> camera) const;
    bool AddCamera(const CameraPtr& camera);
    /// The current camera stays current, even when it is the one removed.
    void RemoveCamera(const CameraPtr& camera);
    void RemoveCamera(u32 id) { _cameraDic.erase(id); }

    /// Makes a registered camera the current one.
    bool SetCamera(const CameraPtr& camera);
    bool SetCamera(u32 id);
    CameraPtr GetCamera(u32 id) const;
    /// The current camera; null when there is none or its host camera has been destroyed.
    CameraPtr GetCamera() const;

    bool SetCameraTarget(u32 id, Ref<Node> target);
    bool SetCameraTarget(Ref<Node> target);

    void Update();

private:
    std::map<u32, CameraPtr> _cameraDic;
    CameraPtr _currentCamera;
};

}  // namespace ombrix
