/*
 * Drives the storage's downloads frame by frame and runs its long work. HTTP callbacks update the
 * present batch and pass progress and finished data to `OmbrixStorage`, which decides what comes
 * next. Built-in bundles are copied by a routine, while the worker runs on a thread that is joined
 * at the stop.
 */
#include "engine/storage/storage_component.h"

#include "engine/core/debug.h"
#include "engine/storage/inner_res_copy.h"
#include "engine/storage/storage.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr u32 kRetryTimeMs = 1000;

}  // namespace

void OmbrixStorageComponent::OnCreate() {
    _inst = this;
    _hasQuit = false;
    _http.SetRetry(true);
    _http.SetRetryTime(kRetryTimeMs);
}

void OmbrixStorageComponent::OnFrame() {
    if (!_resList.empty()) _http.Update();
}

void OmbrixStorageComponent::StopAll() {
    // Set before the join: the unpacking polls this flag, and the join would otherwise wait for
    // all its packages.
    _hasQuit = true;
    _http.Destroy();
    _resList.clear();
    _worker.Join();
}

void OmbrixStorageComponent::Download(const std::string& root, const std::string& localPath,
                                      const std::string& resName) {
    Transfer& transfer = _resList[resName];
    if (transfer.inFlight) return;
    transfer = {.inFlight = true};
    _http.Download(
        root + resName, localPath, [this, resName](u32 cur, u32 total) { OnProgress(cur, total, resName); },
        [this, resName](bool ok, HttpResult& content) { OnCompleted(ok, content, resName); });
}

void OmbrixStorageComponent::OnProgress(u32 cur, u32 total, const std::string& resName) {
    if (Transfer* transfer = _resList.Find(resName)) transfer->progress = Ratio(cur, total);
    size_t left = _resList.size();
    // Each event sends all shares again, and the one that brings `left` to 0 closes the report:
    // with three transfers it runs 2, 1, 0.
    for (const auto& [name, transfer] : _resList) OmbrixStorage::OnProgress(name, transfer.progress, --left == 0);
}

void OmbrixStorageComponent::OnCompleted(bool ok, HttpResult& content, const std::string& resName) {
    _resList[resName] = {.progress = 1};
    // The batch is settled before the storage is told, because the storage may start further
    // downloads from within that call.
    if (std::ranges::none_of(_resList, [](const auto& entry) { return entry.second.inFlight; })) _resList.clear();

    if (!ok) OmbrixDebug::Error("OmbrixStorage::OnCompleted(): {0}", content.text);
    OmbrixStorage::OnUpdateResource(true, resName, ok ? std::move(content.bytes) : ByteArray());
}

void OmbrixStorageComponent::ExtractAppInnerRes(std::string localPath, std::string innerPath, CopyCompleted comp,
                                                CopyProgress progress) {
    InnerResCopy copy(std::move(localPath), std::move(innerPath), std::move(progress));
    StartRoutine([copy = std::move(copy), comp = std::move(comp)]() mutable {
        if (copy.Step()) return true;
        comp(copy.succeeded());
        return false;
    });
}

}  // namespace ombrix
