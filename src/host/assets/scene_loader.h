#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/scene/ref.h"

namespace ombrix {

/// A load of a host scene, which takes a few frames.
struct SceneLoad {
    float progress = 0;  // 0 to 1
    bool done = false;
};

/// Replaces the nodes that are not kept across scenes by the template "Scenes/<name>", taken from a loaded scene bundle
/// or else from the built-in resources.
class SceneLoader {
public:
    using Listener = std::function<void(const std::string& name)>;

    /// A scene that does not exist is logged; its load ends without a change or a notification.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

    /// Calls `listener` after each load, for as long as its owner lives. An owner has one listener: the latest.
    static void OnLoaded(Owner owner, Listener listener);
};

}  // namespace ombrix
