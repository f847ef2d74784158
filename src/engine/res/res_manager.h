#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/auto_object.h"
#include "engine/core/singleton.h"
#include "engine/res/res_settings.h"
#include "host/assets/asset.h"

namespace ombrix {

/// The resource cache. A resource comes from its downloaded bundle if there is one, else from those built into the
/// app. Every load takes one reference and every `DestroyRes` gives one back. Main thread only.
///
///     Ref<Node> model = ResManager::Inst().LoadRes<Node>(ResType::Prefab, "Models/Characters/101", true);
///     auto map = ResManager::Inst().LoadRes<BinaryAsset>(ResType::BinaryCfg, "Scene/1.ombrix", false);
class ResManager : public OmbrixSingleton<ResManager> {
public:
    using LoadCompleted = std::function<void()>;
    using LoadProgress = std::function<void(u32 percent)>;
    using LevelLoader = std::function<void(const std::string& name, LoadCompleted, LoadProgress)>;

    /// An object template: with `clone` a new root node of the scene, else the stored tree, which is only for cloning.
    /// Empty when there is none.
    template <std::same_as<Node> T>
    Ref<Node> LoadRes(ResType type, std::string_view path, bool clone) {
        return LoadNode(type, path, clone);
    }

    /// Any other resource: the shared asset or, with `clone`, a copy of it if its kind can be copied. Null when there
    /// is none; throws `std::bad_cast` when it is in use as something other than a `T`.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> LoadRes(ResType type, std::string_view path, bool clone) {
        return std::static_pointer_cast<T>(LoadAsset(type, path, clone, IsA<T>));
    }

    /// Gives back the node's reference, if it holds one, and destroys the node: at once, after `time` seconds, or when
    /// the scene next settles. A stored tree is not destroyed; it goes with its last reference.
    void DestroyRes(const Ref<Node>& node, bool immediate = false, float time = 0);
    /// Gives back the asset's reference. The asset itself goes with its last holder.
    void DestroyRes(const std::shared_ptr<Asset>& asset);

    /// Frees what nothing uses any more.
    void UnloadUnusedAssets();

    void SetLevelLoader(LevelLoader loader) { _levelLoader = std::move(loader); }
    void LoadScene(const std::string& name, LoadCompleted complete, LoadProgress progress);
    /// Releases what `LoadScene` loaded for that name.
    void DestoryScene(const std::string& name);

    /// Resources that are in use.
    int resourceCount();
    std::string ToString() const;

private:
    using KindTest = bool (*)(const Asset&);

    enum class Source : u8 { Editor, Bundle, BuiltIn };

    struct Resource {
        std::shared_ptr<Asset> asset;
        Source source = Source::BuiltIn;
    };

    /// An object that was handed out: a copy, which holds one reference, or the resource itself, which holds one for
    /// each of its loads.
    struct Loan {
        Owner object;
        u32 key = 0;
        u32 references = 0;
    };

    template <class T>
    static bool IsA([[maybe_unused]] const Asset& asset) {
        if constexpr (std::same_as<T, Asset>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&asset) != nullptr;
        }
    }

    Ref<Node> LoadNode(ResType type, std::string_view path, bool clone);
    std::shared_ptr<Asset> LoadAsset(ResType type, std::string_view path, bool clone, KindTest isWanted);
    std::pair<u32, std::shared_ptr<Asset>> Acquire(ResType type, std::string_view path, KindTest isWanted);
    static Resource Fetch(ResType type, const std::string& fullPath, u32 key, KindTest isWanted);
    static void Unload(u32 key, Source source);

    void Lend(Owner object, u32 key);
    void TakeBack(u32 objectID);
    void Release(u32 key);
    void ReclaimLostCopies();

    LevelLoader _levelLoader;
    std::unordered_map<u32, OmbrixAutoObject<Resource>> _resources;
    std::unordered_map<u32, Loan> _objResources;  // by object id
    std::unordered_map<std::string, std::shared_ptr<Asset>> _scenes;
    size_t _reclaimAt = 0;
};

}  // namespace ombrix
