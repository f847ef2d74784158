#pragma once

#include <string>
#include <vector>

#include "engine/camera/ombrix_camera.h"
#include "host/base/ordered_map.h"
#include "host/scene/node.h"

namespace ombrix {

/// Shows one level of detail of each listed object, chosen by the distance to the camera. The levels are the nodes
/// "Lod0", "Lod1"... of a container with "Lod" in its name, one or two steps below the object.
class OmbrixLOD final : public Component {
public:
    static void Describe(ClassBuilder<OmbrixLOD> type);

    /// The component's own node when empty.
    std::vector<Ref<Node>> lodObjectList;
    /// The finest level that is ever shown.
    i32 startLevel = 0;
    /// Where each level begins, in world units; 0 leaves it out.
    float lod1Distance = 0;
    float lod2Distance = 0;
    float lod3Distance = 0;

    /// True once the current level has been applied.
    bool isChanged() const { return _lastLevel == _currentLevel; }
    const std::vector<Ref<Node>>& currentVisibles() const { return _visibles; }

private:
    void OnStarted() override;
    void OnFrame() override;
    i32 LevelAt(float distance) const;
    void ShowCurrentLevel();

    CameraPtr _camera;
    i32 _currentLevel = 0;
    i32 _lastLevel = -1;
    /// The levels of each object, by the object's name.
    OrderedMap<std::string, std::vector<Ref<Node>>> _lodDic;
    std::vector<Ref<Node>> _visibles;
};

}  // namespace ombrix
