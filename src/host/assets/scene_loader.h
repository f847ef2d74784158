#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/scene/ref.h"

namespace ombrix {

class Bundle;

/// A load of a host scene, which takes a few frames.
struct SceneLoad {
    float progress = 0;  // 0 to 1
    bool done = false;
};

/// Replaces the nodes that are not kept across scenes by the template "Scenes/<name>", taken from a loaded scene bundle
/// or else from the built-in resources.
class SceneLoader {
public:
    static constexpr std::string_view kFolder = "Scenes/";

    using Listener = std::function<void(const std::string& name)>;

    /// A scene that does not exist is logged; its load ends without a change or a notification.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

    /// Calls `listener` after each load, for as long as its owner lives. An owner has one listener: the latest.
    static void OnLoaded(Owner owner, Listener listener);

    /// Makes the scenes of a bundle loadable for as long as it stays loaded; loading the bundle does this.
    static void Offer(const std::shared_ptr<Bundle>& bundle);
};

}  // namespace ombrix
