/*
 * Reads the installed manifest into the tables by which bundles are found, loaded and released.
 * Entries are gathered and checked in local tables and moved into the shared ones at the end, so a
 * rejected manifest leaves those empty and the caller gets the reason as text.
 */
#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/storage/storage.h"
#include "host/assets/bundle.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

using Dependencies = std::unordered_map<u32, std::vector<u32>>;

u32 KeyNamed(std::string_view name) {
    // Text that is not a number gives 0, so 0 cannot serve as a bundle's key.
    return StringExtension::TryParse<u32>(name).value_or(0);
}

std::string BadDependency(const auto& name) {
    return Format("error depend hash code: {0}", name);
}

/// A bundle that is part of a cycle or that a cycle depends on. Bundles that nothing needs are peeled off until none
/// is left, or only those are.
std::optional<u32> FindCycle(const Dependencies& dependencies) {
    std::unordered_map<u32, int> neededBy;
    for (const auto& [bundle, needs] : dependencies) {
        // Counts every mention: a dependency listed twice is also taken off twice below.
        for (const u32 need : needs) ++neededBy[need];
    }
    std::vector<u32> unneeded;
    for (const auto& [bundle, needs] : dependencies) {
        if (!neededBy.contains(bundle)) unneeded.push_back(bundle);
    }
    // If 1 needs 2, 2 needs 3 and 3 needs 2, the counts start at two for 2 and one for 3. Peeling
    // 1 leaves one for each; neither reaches 0, so one of them is returned.
    while (!unneeded.empty()) {
        const auto peeled = dependencies.find(unneeded.back());
        unneeded.pop_back();
        if (peeled == dependencies.end()) continue;
        for (const u32 need : peeled->second) {
            if (--neededBy[need] > 0) continue;
            neededBy.erase(need);
            unneeded.push_back(need);
        }
    }
    if (neededBy.empty()) return std::nullopt;
    return neededBy.begin()->first;
}

}  // namespace

std::optional<std::string> OmbrixStorage::LoadManifest() {
    _allBundles.clear();
    _dependencies.clear();

    const std::string file = _localResPath + std::string(kManifestFile);
    const auto bundle = sys::FileExists(file) ? Bundle::FromFile(file) : nullptr;
    const auto manifest = bundle ? bundle->FirstAsset<BundleManifest>() : nullptr;
    if (!manifest) return Format("can not found package manifest[{0}] file", file);

    std::unordered_set<u32> bundles;
    Dependencies dependencies;
    for (const BundleManifest::Entry& entry : manifest->entries()) {
        const u32 key = KeyNamed(entry.name);
        if (key == 0) continue;
        bundles.insert(key);
        if (entry.dependencies.empty()) continue;
        if (dependencies.contains(key)) return Format("error bundle hash code: {0}", entry.name);

        for (const std::string& name : entry.dependencies) {
            if (!name.empty() && KeyNamed(name) == 0) return BadDependency(name);
            dependencies[key].push_back(KeyNamed(name));
        }
    }
    // A cycle would make `LoadFromBundle` recurse without end, since a loaded bundle walks its
    // dependencies again.
    if (const auto endless = FindCycle(dependencies)) return BadDependency(*endless);

    _allBundles = std::move(bundles);
    _dependencies = std::move(dependencies);
    return std::nullopt;
}

}  // namespace ombrix
