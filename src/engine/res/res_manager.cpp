#include "engine/res/res_manager.h"

#include <typeinfo>

#include "engine/core/debug.h"
#include "engine/core/engine_object_extension.h"
#include "engine/core/string_extension.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/res/editor_storage.h"
#include "engine/storage/storage.h"
#include "host/assets/assets.h"
#include "host/assets/template.h"
#include "host/base/numbers.h"

namespace ombrix {

void ResManager::DestroyRes(const Ref<Node>& node, bool immediate, float time) {
    const u32 id = node.id();  // the handle may be a member of what is about to be destroyed
    if (node && !node->stored()) {
        if (immediate) {
            EngineObjectExtension::DestroyImmediate(node);
        } else {
            EngineObjectExtension::Destroy(node, time);
        }
    }
    TakeBack(id);
}

void ResManager::DestroyRes(const std::shared_ptr<Asset>& asset) {
    if (asset) TakeBack(asset->id());
}

void ResManager::UnloadUnusedAssets() {
    ReclaimLostCopies();
    Assets::UnloadUnused();
}

void ResManager::LoadScene(const std::string& name, LoadCompleted complete, LoadProgress progress) {
    if (!_levelLoader) return;
    if (!OmbrixPlatform::isDebug() && !_scenes.contains(name)) {
        if (auto scene = LoadRes<Asset>(ResType::Scene, name, false)) _scenes[name] = std::move(scene);
    }
    _levelLoader(name, std::move(complete), std::move(progress));
}

void ResManager::DestoryScene(const std::string& name) {
    if (const auto scene = _scenes.extract(name)) DestroyRes(scene.mapped());
}

int ResManager::resourceCount() {
    ReclaimLostCopies();
    return Count(_resources);
}

std::string ResManager::ToString() const {
    return Format("Total count: {0}, Resource Count: {1}", _objResources.size(), _resources.size());
}

Ref<Node> ResManager::LoadNode(ResType type, std::string_view path, bool clone) {
    const auto [key, asset] = Acquire(type, path, IsA<Template>);
    if (!asset) return {};
    const auto& stored = static_cast<const Template&>(*asset);
    const Ref<Node> node = clone ? stored.Instantiate() : stored.root();
    Lend(node, key);
    return node;
}

std::shared_ptr<Asset> ResManager::LoadAsset(ResType type, std::string_view path, bool clone, KindTest isWanted) {
    auto [key, asset] = Acquire(type, path, isWanted);
    if (!asset) return nullptr;
    if (auto copy = clone ? asset->Copy() : nullptr) asset = std::move(copy);
    Lend(*asset, key);
    return asset;
}

// Takes one reference of the resource, unless it is nowhere.
std::pair<u32, std::shared_ptr<Asset>> ResManager::Acquire(ResType type, std::string_view path, KindTest isWanted) {
    const std::string fullPath = ResSettings::GetPathByType(type, path);
    const u32 key = StringExtension::GetHash(fullPath);
    if (const auto cached = _resources.find(key); cached != _resources.end()) {
        const std::shared_ptr<Asset>& asset = cached->second.value().asset;
        if (!isWanted(*asset)) throw std::bad_cast();
        cached->second.AddRefer();
        return {key, asset};
    }

    const Resource resource = Fetch(type, fullPath, key, isWanted);
    if (resource.asset) {
        _resources.emplace(key, resource);
    } else if (!OmbrixPlatform::isPublish()) {
        OmbrixDebug::Error("resource [{0}] can not found", fullPath);
    }
    return {key, resource.asset};
}

ResManager::Resource ResManager::Fetch(ResType type, const std::string& fullPath, u32 key, KindTest isWanted) {
    Resource update;
    if (OmbrixPlatform::isDebug()) {
        update = {OmbrixEditorStorage::LoadRes<Asset>(type, fullPath), Source::Editor};
    } else if (OmbrixStorage::hasCompleted() && OmbrixStorage::Contains(key, type == ResType::Scene)) {
        update = {OmbrixStorage::LoadRes<Asset>(fullPath, key), Source::Bundle};
    }
    if (update.asset) {
        if (isWanted(*update.asset)) return update;
        Unload(key, update.source);
    }

    const std::shared_ptr<Asset> builtIn = Assets::LoadAny(fullPath);
    return {builtIn && isWanted(*builtIn) ? builtIn : nullptr, Source::BuiltIn};
}

void ResManager::Unload(u32 key, Source source) {
    if (source == Source::Bundle) OmbrixStorage::DestroyBundle(key);
    if (source == Source::Editor) OmbrixEditorStorage::DestroyRes(key);
}

void ResManager::Lend(Owner object, u32 key) {
    if (!object.named()) {  // the copy destroyed itself while it was made
        Release(key);
        return;
    }
    ++_objResources.try_emplace(object.id(), Loan{object, key}).first->second.references;
    if (_objResources.size() >= _reclaimAt) ReclaimLostCopies();
}

void ResManager::TakeBack(u32 objectID) {
    const auto loan = _objResources.find(objectID);
    if (loan == _objResources.end()) return;
    const u32 key = loan->second.key;
    if (--loan->second.references == 0) _objResources.erase(loan);
    Release(key);
}

void ResManager::Release(u32 key) {
    OmbrixAutoObject<Resource>& resource = _resources.at(key);
    resource.SubRefer();
    if (resource.HasRefer()) return;
    const auto unused = _resources.extract(key);
    Unload(key, unused.mapped().value().source);
}

// A copy that died with its parent, or was simply dropped, would hold its reference for ever. Looking for those each
// time the table has doubled keeps the cost per load constant.
void ResManager::ReclaimLostCopies() {
    constexpr size_t kSlack = 256;
    std::vector<u32> lost;
    for (const auto& [id, loan] : _objResources) {
        if (!loan.object.alive()) lost.push_back(id);
    }
    for (const u32 id : lost) TakeBack(id);
    _reclaimAt = 2 * _objResources.size() + kSlack;
}

}  // namespace ombrix
