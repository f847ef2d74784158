#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/core/engine_component.h"
#include "engine/network/http_network.h"
#include "host/base/ordered_map.h"
#include "host/system/worker.h"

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

    /// Fetches `root + resName` into the file `localPath`, or into memory when that is empty, retrying and resuming
    /// until it is there; then tells the storage. Ignored while a download of that name is in flight.
    void Download(const std::string& root, const std::string& localPath, const std::string& resName);
    static u32 GetCacheSize(const std::string& localPath) { return OmbrixHttpNetwork::GetCacheSize(localPath); }

    /// Runs `work` on a thread that `StopAll` waits for, so it should heed `hasQuit`.
    void StartWorker(std::function<void()> work) { _worker = sys::Worker(std::move(work)); }
    void StopAll();

private:
    struct Transfer {
        float progress = 0;
        bool inFlight = false;
    };

    static constexpr i32 kNoTimeOut = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { StopAll(); }

    void OnProgress(u32 cur, u32 total, const std::string& resName);
    void OnCompleted(bool ok, HttpResult& content, const std::string& resName);

    OmbrixHttpNetwork _http{HttpContentType::Binary, kNoTimeOut};
    /// The present batch. What has finished stays until all have, so that the summed progress never falls back.
    OrderedMap<std::string, Transfer> _resList;
    sys::Worker _worker;

    static inline Ref<OmbrixStorageComponent> _inst;
    static inline std::atomic<bool> _hasQuit = false;
};

}  // namespace ombrix
