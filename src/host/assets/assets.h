#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/assets/asset.h"

namespace ombrix {

/// The resources built into the app, by resource path ("Prefabs/UI/Panels/BagPanel", "UI/Textures/Map1"). Each is a
/// bundle of one asset below "resources" in the content folder. Main thread only.
class Assets {
public:
    /// The shared asset, which stays loaded until `UnloadUnused`. Null when there is none of that type, and for a path
    /// that is absolute or holds "..".
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }
    static std::shared_ptr<Asset> LoadAny(std::string_view path);
    /// Decodes the resource's file anew, apart from what is loaded; null where it is absent or damaged.
    static std::shared_ptr<Asset> ReadAgain(std::string_view path);

    /// Makes an asset built in code loadable under a path, ahead of any file, until `Clear`.
    static void Provide(std::string path, std::shared_ptr<Asset> asset);
    /// Takes back what `Provide` built in under a path, which then loads from its file again.
    static void Withdraw(std::string_view path);

    /// Forgets the loaded assets that nobody else holds.
    static void UnloadUnused();
    static void Clear();
    /// How often `Clear` has run, so that what holds an asset for good can tell when to load it anew.
    static u32 clearCount();
    static int loadedCount();

    /// Where a resource lies, relative to the content folder.
    static std::string FileOf(std::string_view path);
    static bool IsSafePath(std::string_view path);
};

/// An asset as a template property: its resource path, or nothing.
template <std::derived_from<Asset> T>
bool ParseProperty(std::string_view text, std::shared_ptr<T>& asset) {
    asset = Assets::Load<T>(text);
    return asset != nullptr || text.empty();
}

}  // namespace ombrix
