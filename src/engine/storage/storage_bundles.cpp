/*
 * Loads and releases downloaded bundles by key, counting references to those in memory. A load
 * goes down the dependency table depth first and takes a reference on every path that reaches a
 * bundle. A release walks the same table, so the two balance only while it stays unchanged in
 * between. Neither walk remembers where it has been: both rely on the table having no cycles,
 * which the manifest loader checks.
 */
#include "engine/core/debug.h"
#include "engine/core/string_extension.h"
#include "engine/storage/storage.h"
#include "host/assets/bundle.h"
#include "host/system/files.h"

namespace ombrix {

void OmbrixStorage::RegisterBundle(u32 bundleHash, std::vector<u32> dependencies) {
    _allBundles.insert(bundleHash);
    _dependencies[bundleHash] = std::move(dependencies);
}

bool OmbrixStorage::Contains(u32 bundleHash, bool native) {
    // The disk is asked only for a bundle that is not listed; a listed one counts even if its file
    // is gone.
    return _allBundles.contains(bundleHash) || (native && sys::FileExists(BundleFile(bundleHash)));
}

bool OmbrixStorage::Contains(std::string_view path, bool native) {
    return Contains(KeyOf(path), native);
}

std::shared_ptr<Asset> OmbrixStorage::LoadFromBundle(std::string_view resName, u32 bundleHash) {
    const std::shared_ptr<Bundle> bundle = AcquireBundle(bundleHash);
    if (!bundle) return nullptr;
    // This runs for a bundle already in memory too: two loads hold two references on each
    // dependency, which two releases give back.
    LoadDepBundle(resName, bundleHash);

    std::shared_ptr<Asset> asset = bundle->isSceneBundle() ? bundle : bundle->FirstAsset();
    if (!asset) DestroyBundle(bundleHash);  // nobody would ever release it
    return asset;
}

void OmbrixStorage::DestroyBundle(u32 bundleHash) {
    const auto loaded = _bundles.find(bundleHash);
    if (loaded == _bundles.end()) return;
    // Each release passes down to the dependencies, not just the last one. `loaded` stays valid,
    // as erasing other entries does not disturb it.
    DestroyDepBundle(bundleHash);
    loaded->second.SubRefer();
    if (!loaded->second.HasRefer()) _bundles.erase(loaded);
}

std::string OmbrixStorage::Infomation() {
    return Format("Bundle count: {0}, Loaded Count: {1}", _allBundles.size(), _bundles.size());
}

u32 OmbrixStorage::KeyOf(std::string_view path) {
    return StringExtension::GetHash(path);
}

std::string OmbrixStorage::BundleFile(u32 bundleHash) {
    return _localResPath + std::to_string(bundleHash);
}

std::shared_ptr<Bundle> OmbrixStorage::AcquireBundle(u32 bundleHash) {
    if (const auto loaded = _bundles.find(bundleHash); loaded != _bundles.end()) {
        loaded->second.AddRefer();
        return loaded->second.value();
    }
    const std::string file = BundleFile(bundleHash);
    if (!sys::FileExists(file)) {
        OmbrixDebug::Error("can not load res bundle: {0}", bundleHash);
        return nullptr;
    }
    std::shared_ptr<Bundle> bundle = Bundle::FromFile(file);
    // A file that yields no bundle leaves no entry, so the next load tries it again.
    if (bundle) _bundles.emplace(bundleHash, bundle);
    return bundle;
}

void OmbrixStorage::LoadDepBundle(std::string_view resName, u32 bundleHash) {
    const auto listed = _dependencies.find(bundleHash);
    if (listed == _dependencies.end()) return;
    for (const u32 dependency : listed->second) {
        // A 0 stands for an empty name in the manifest.
        if (dependency != 0 && !LoadFromBundle(resName, dependency)) {
            OmbrixDebug::Error("OmbrixStorage: resource [{0}] can not load its dependency {1}", resName, dependency);
        }
    }
}

void OmbrixStorage::DestroyDepBundle(u32 bundleHash) {
    const auto listed = _dependencies.find(bundleHash);
    if (listed == _dependencies.end()) return;
    for (const u32 dependency : listed->second) DestroyBundle(dependency);
}

}  // namespace ombrix
