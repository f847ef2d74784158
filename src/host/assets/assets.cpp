/*
 * Finds an asset by path: first among those provided from code, then among those already loaded,
 * last in the resource's own bundle file. All state sits in one Store without a lock. A decoder
 * may load further assets, so LoadAny can be re-entered while an outer call is still decoding.
 */
#include "host/assets/assets.h"

#include <map>

#include "host/assets/bundle.h"
#include "host/system/environment.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

using AssetMap = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

struct Store {
    AssetMap loaded;
    AssetMap provided;
    /// The paths being decoded, so that an asset that names itself fails instead of recursing.
    std::set<std::string, std::less<>> loading;
    u32 clears = 0;
};

Store& TheStore() {
    static Store& store = *new Store;  // never freed, like the scene whose nodes hold these assets
    return store;
}

std::shared_ptr<Asset> ReadResource(std::string_view path) {
    const sys::Path file = sys::Path(sys::Environment::contentFolder()) / Assets::FileOf(path);
    // An absent file gives null without a log line; a damaged one is logged by Bundle.
    if (!sys::FileExists(file)) return nullptr;
    const std::shared_ptr<Bundle> bundle = Bundle::FromFile(file);
    return bundle ? bundle->FirstAsset() : nullptr;
}

}  // namespace

std::shared_ptr<Asset> Assets::LoadAny(std::string_view path) {
    Store& store = TheStore();
    for (const AssetMap* map : {&store.provided, &store.loaded}) {
        if (const auto known = map->find(path); known != map->end()) return known->second;
    }
    // Checked after the maps, so a provided path need not pass it.
    if (!IsSafePath(path)) return nullptr;

    const auto [mark, first] = store.loading.emplace(path);
    if (!first) return nullptr;
    std::shared_ptr<Asset> asset = ReadResource(path);
    // Nested loads add and remove marks of their own, but set iterators survive that.
    store.loading.erase(mark);
    // Failures are not remembered, so the next call tries the file again.
    if (asset) store.loaded.emplace(path, asset);
    return asset;
}

std::shared_ptr<Asset> Assets::ReadAgain(std::string_view path) {
    return IsSafePath(path) ? ReadResource(path) : nullptr;
}

void Assets::Provide(std::string path, std::shared_ptr<Asset> asset) {
    asset->SetPath(path);
    TheStore().provided.insert_or_assign(std::move(path), std::move(asset));
}

void Assets::Withdraw(std::string_view path) {
    if (const auto provided = TheStore().provided.find(path); provided != TheStore().provided.end()) {
        TheStore().provided.erase(provided);
    }
}

void Assets::UnloadUnused() {
    // An unloaded template may have been the last holder of other assets.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // If A holds B and B sorts first, the first pass sees a count of 2 for B and drops only A; the
    // second drops B.
    while (std::erase_if(TheStore().loaded, unused) > 0) {
    }
}

void Assets::Clear() {
    // The loading marks stay, because a LoadAny in progress still holds an iterator to its own.
    TheStore().loaded.clear();
    TheStore().provided.clear();
    ++TheStore().clears;
}

u32 Assets::clearCount() {
    return TheStore().clears;
}

int Assets::loadedCount() {
    return static_cast<int>(TheStore().loaded.size());
}

std::string Assets::FileOf(std::string_view path) {
    return fmt::format("resources/{}.res", path);
}

bool Assets::IsSafePath(std::string_view path) {
    // Two dots are refused anywhere, so "a..b" fails too.
    return sys::IsSafeRelativePath(path) && path.find("..") == std::string_view::npos &&
           path.find('\0') == std::string_view::npos;
}

}  // namespace ombrix
