/*
 * Registers units by id and keeps the pool that leads from a node's id to its unit's id. A unit is
 * set up first and registered separately; a lookup by node takes two steps, through the pool and
 * then through the dictionary.
 */
#include "engine/unit/game_unit_manager.h"

#include "engine/core/late_call.h"

namespace ombrix {

bool GameUnitManager::SetUp(GameUnitBase& unit, u32 gameUnitID, u32 renderObjID) {
    unit.Init(gameUnitID);
    // Must precede the binding below, which enters the node in the pool.
    unit.InitGameObjectPool(&_gameObjectPool);
    if (renderObjID == 0) return true;

    const Ref<RenderObject> renderObj = RenderManager::Inst().GetRenderObject(renderObjID);
    if (!renderObj) return false;
    unit.InitRenderObject(renderObj);
    return true;
}

void GameUnitManager::AddGameUnit(std::shared_ptr<IGameUnit> unit) {
    if (unit) _gameUnitDic.try_emplace(unit->gameUnitID(), unit);
}

void GameUnitManager::RemoveGameUnit(u32 gameUnitID) {
    // Taken out before it is destroyed, so a lookup or a second removal during `Destroy` no longer
    // finds the unit.
    const auto entry = _gameUnitDic.extract(gameUnitID);
    if (!entry) return;

    const std::shared_ptr<IGameUnit>& unit = entry.mapped();
    unit->Destroy();
    unit->Expire();
    OmbrixLateCall::Call([unit] {});  // keeps the storage for whatever method of the unit is still running
}

void GameUnitManager::RemoveGameUnit(Ref<IGameUnit> unit) {
    if (unit) RemoveGameUnit(unit->gameUnitID());
}

Ref<IGameUnit> GameUnitManager::Find(u32 gameUnitID) const {
    const auto found = _gameUnitDic.find(gameUnitID);
    return found != _gameUnitDic.end() ? found->second.get() : nullptr;
}

u32 GameUnitManager::UnitIDOf(const Ref<Node>& go) const {
    const auto found = _gameObjectPool.find(go.id());
    return found != _gameObjectPool.end() ? found->second : 0;
}

}  // namespace ombrix
