#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/byte_array.h"
#include "engine/core/singleton.h"
#include "engine/storage/storage.h"
#include "game/types/panel_enum.h"
#include "game/types/ui_enums.h"
#include "host/scene/ref.h"

namespace ombrix {

namespace gfx {
class Texture;
}

/// The game's front to its resources: it knows their folders, remembers what each panel has loaded for itself, and
/// starts the two long jobs of the loading screen. Main thread only.
///
/// A loader gives nothing for an empty name or a missing resource. With `clone` it gives a new root of the scene;
/// without, the stored tree itself. Either is handed back through DestroyObject.
class GameResManager : public OmbrixSingleton<GameResManager> {
public:
    /// Removes the scene's ambient object, if it has one.
    void Init();

    Ref<Node> LoadUI(std::string_view name, bool clone = true);
    Ref<Node> LoadCommon(std::string_view name, bool clone = true);
    Ref<Node> LoadUIEffect(std::string_view name, bool clone = true);
    Ref<Node> LoadSceneEffect(std::string_view name, bool clone = true);
    Ref<Node> LoadSkillEffect(std::string_view name, bool clone = true);
    /// Always a copy.
    Ref<Node> LoadSound(std::string_view name);
    std::optional<ByteArray> LoadBinaryCfg(std::string_view name);

    // What these two load is released when `panel` closes; with None that is left to the caller.
    Ref<Node> LoadUIComponent(std::string_view name, UIPrefabType type, PanelEnum panel, bool clone = true);
    /// Always a copy.
    std::shared_ptr<gfx::Texture> LoadTexture(std::string_view name, PanelEnum panel);

    using Loaded = std::variant<Ref<Node>, std::shared_ptr<gfx::Texture>>;

    void AddUIComponent(PanelEnum panel, Loaded obj);
    /// Releases all that the panel owns, in loading order.
    void DestroyUIComponent(PanelEnum panel);
    /// Releases each child of `item`.
    void DestroyUIComponent(Ref<Node> item);
    /// Gives an object back to the cache and destroys it, at once or when the scene next settles.
    void DestroyObject(const Loaded& obj, bool imm = false);
    /// Unloads the assets that nothing uses any more.
    void ClearRes();

    /// This platform's folder on the resource server.
    std::string GetResRootPath() const;
    void UpdateRes(std::function<void()> complete, StorageError error, StorageProgress progress);
    /// Loads the tables on a worker. `callback` comes as a late call: twice without the error flag, for the tables and
    /// for the derived rows, or once with it when a step fails.
    void LoadDataTable(std::function<void(bool hasError)> callback);

    void SetResLoadCompleted(bool completed) { _isAllCompleted = completed; }
    bool GetResLoadCompleted() const { return _isAllCompleted; }

private:
    std::map<PanelEnum, std::vector<Loaded>> _uiComponents;
    bool _isAllCompleted = false;
};

}  // namespace ombrix
