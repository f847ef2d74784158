#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/auto_object.h"
#include "engine/core/string_extension.h"
#include "engine/res/res_settings.h"

namespace ombrix {

class Asset;

/// The source of resources in a debug build, where an editor serves them from their source files. This program has no
/// editor behind it, so the loads yield nothing and the cache goes on to the built-in resources.
class OmbrixEditorStorage {
public:
    static constexpr std::string_view AssetsRoot = "Assets/";

    static void Init(bool log);
    /// The folders to search, and the file extensions of each kind.
    static void RegisterPath(std::vector<std::string> paths) { _paths = std::move(paths); }
    static void RegisterResExt(ResType type, const std::vector<std::string>& exts);
    /// A path that begins with `AssetsRoot`, made absolute.
    static std::string GetFullPath(std::string_view relativePath);

    template <class T>
    static std::shared_ptr<T> LoadRes(ResType, std::string_view path) {
        return OnLoad<T>(path, StringExtension::GetHash(path));
    }
    static bool HasLoaded(u32 resHash) { return _pool.contains(resHash); }
    static void DestroyRes(u32 resHash) { OnDestroy(resHash); }
    static void DestroyRes(std::string_view path) { OnDestroy(StringExtension::GetHash(path)); }

    // The editor's side of a load.
    template <class T>
    static std::shared_ptr<T> OnLoad(std::string_view /*path*/, u32 /*resHash*/) {
        return nullptr;
    }
    static void OnLoadDepRes(std::string_view /*path*/, u32 /*resHash*/) {}
    static void OnDestroy(u32 resHash);
    static void OnDestroyDep(u32 bundleHash);

private:
    static inline bool _log = false;
    static inline std::string _dataPath;
    static inline std::vector<std::string> _paths;
    static inline std::unordered_map<ResType, std::vector<std::string>> _extensions;
    static inline std::unordered_map<u32, std::vector<u32>> _dependencies;
    static inline std::unordered_map<u32, OmbrixAutoObject<std::shared_ptr<Asset>>> _pool;
};

}  // namespace ombrix
