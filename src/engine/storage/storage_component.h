#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/core/engine_component.h"

namespace ombrix {

/// Does the storage's frame-by-frame work. The engine root adds the one instance to its own node.
class OmbrixStorageComponent : public OmbrixEngineComponent {
public:
    using CopyCompleted = std::function<void(bool copiedAll)>;
    using CopyProgress = std::function<void(u32 copied, u32 total)>;

    static Ref<OmbrixStorageComponent> Inst() { return _inst; }
    /// Tells workers to stop. Any thread.
    static bool hasQuit() { return _hasQuit; }

    /// Starts copying the bundles that the manifest in `innerPath` lists into `localPath`, one a frame, and then the
    /// manifest. A bundle that cannot be copied is logged and passed over.
    void ExtractAppInnerRes(std::string localPath, std::string innerPath, CopyCompleted comp, CopyProgress progress);

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<OmbrixStorageComponent> _inst;
    static inline std::atomic<bool> _hasQuit = false;
};

}  // namespace ombrix
