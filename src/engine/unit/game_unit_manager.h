#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "engine/render/render_manager.h"
#include "engine/unit/game_unit.h"

namespace ombrix {

/// Owns the world's units and finds them by id or by node. Ids come from `OmbrixGUID<GameUnitManager>`.
class GameUnitManager : public OmbrixSingleton<GameUnitManager> {
public:
    /// A unit bound to that render object (0 for none) and not yet registered. Null for an unknown render object.
    template <std::derived_from<GameUnitBase> T>
    std::shared_ptr<T> CreateGameUnit(u32 gameUnitID, u32 renderObjID) {
        auto unit = std::make_shared<T>();
        return SetUp(*unit, gameUnitID, renderObjID) ? unit : nullptr;
    }

    /// The first unit keeps an id.
    void AddGameUnit(std::shared_ptr<IGameUnit> unit);
    /// Destroys the unit with its render object and empties the handles to it. Its storage lasts until the next frame,
    /// so a unit may remove itself.
    void RemoveGameUnit(u32 gameUnitID);
    void RemoveGameUnit(Ref<IGameUnit> unit);

    /// Empty for an unknown unit or one of another kind.
    template <class T = GameUnitBase>
    Ref<T> GetGameUnit(u32 gameUnitID) const {
        return Find(gameUnitID).As<T>();
    }
    template <class T = GameUnitBase>
    Ref<T> GetGameUnit(const Ref<Node>& go) const {
        return GetGameUnit<T>(UnitIDOf(go));
    }
    template <class T = RenderObject>
    Ref<T> GetGameUnitRenderObject(u32 gameUnitID) const {
        const Ref<IGameUnit> unit = Find(gameUnitID);
        return unit ? RenderManager::Inst().GetRenderObject<T>(unit->renderObjectID()) : Ref<T>();
    }
    u32 GetGameUnitCount() const { return static_cast<u32>(_gameUnitDic.size()); }

private:
    bool SetUp(GameUnitBase& unit, u32 gameUnitID, u32 renderObjID);
    Ref<IGameUnit> Find(u32 gameUnitID) const;
    u32 UnitIDOf(const Ref<Node>& go) const;

    std::unordered_map<u32, std::shared_ptr<IGameUnit>> _gameUnitDic;
    GameObjectPool _gameObjectPool;
};

}  // namespace ombrix
