#pragma once

#include <memory>
#include <string_view>

#include "engine/core/guid.h"
#include "engine/core/singleton.h"
#include "engine/unit/game_unit_manager.h"
#include "game/battle/battle_unit.h"
#include "host/base/ordered_map.h"

namespace ombrix {

/// Makes and removes battle units, and finds those of the scene by `battleUnitID` and those of the turn battle by slot.
/// It also builds the model previews of the panels.
///
/// Removing a unit empties every handle to it at once, so read what you need of it first.
class BattleUnitManager : public OmbrixSingleton<BattleUnitManager> {
public:
    /// A unit of the scene, with the model at `path`. A missing model is logged and gives no unit.
    template <std::derived_from<BattleUnit> T>
    Ref<T> CreateBattleUnit(BattleUnitType type, u32 battleUnitID, u32 id, u32 templateID, std::string_view path) {
        const std::shared_ptr<T> unit = CreateWithModel<T>(path);
        if (!unit) return {};
        unit->BattleUnit::Init(type, battleUnitID, id, templateID);
        GameUnitManager::Inst().AddGameUnit(unit);
        AddBattleUnit(*unit);
        return *unit;
    }

    /// A unit of the turn battle. One that held the slot loses it, and lasts until `RemoveBattleGroup`.
    template <std::derived_from<BattleUnit> T>
    Ref<T> CreateBattleGroupUnit(BattleUnitType type, u8 battleID, u32 templateID, std::string_view path) {
        const std::shared_ptr<T> unit = CreateWithModel<T>(path);
        if (!unit) return {};
        unit->BattleUnit::Init(type, battleID, templateID);
        GameUnitManager::Inst().AddGameUnit(unit);
        AddBattleGroupUnit(*unit);
        return *unit;
    }

    /// A unit without a model that is registered nowhere; it lives as long as the pointer.
    template <std::derived_from<BattleUnit> T>
    std::shared_ptr<T> CreateTempBattleUnit(BattleUnitType type, u32 templateID) {
        const std::shared_ptr<T> unit = Create<T>(0);
        unit->BattleUnit::Init(type, 0, 0, templateID);
        return unit;
    }

    /// The first unit keeps an id. A later one cannot be found, and lasts until `RemoveAllBattleUnit`.
    void AddBattleUnit(Ref<BattleUnit> unit);
    Ref<BattleUnit> GetBattleUnit(u32 battleUnitID) const { return _battleUnitDic.Get(battleUnitID); }
    Ref<BattleUnit> GetBattleGroupUnit(u8 battleID) const { return _battleGroup.Get(battleID); }

    void RemoveBattleUnit(u32 battleUnitID);
    void RemoveAllBattleUnit();
    void RemoveBattleGroupUnit(u8 battleID);
    void RemoveBattleGroup();

    /// Files the main player under the id that the server has given it in a new scene.
    void ChangeBattleUnitID(u32 battleUnitID);
    /// Hides the scene's units for a turn battle, or shows those that the scene toggles allow.
    void SetAllBattleUnitVisible(bool show);

    /// A standing preview of the model `resName` under `parentObj`, which the caller releases; empty when there is no
    /// such model. `ModelType::Max` means `Attackers` for a monster or a pet.
    Ref<Node> CreateShowModel(Ref<Node> parentObj, BattleUnitType type, u32 templateID, std::string_view resName,
                              ModelType resType = ModelType::Max, bool showParticle = false);

private:
    template <class T>
    static std::shared_ptr<T> Create(u32 renderObjID) {
        return GameUnitManager::Inst().CreateGameUnit<T>(OmbrixGUID<GameUnitManager>::Build(), renderObjID);
    }

    template <class T>
    static std::shared_ptr<T> CreateWithModel(std::string_view path) {
        const u32 renderObjID = CreateModel(path);
        return renderObjID != 0 ? Create<T>(renderObjID) : nullptr;
    }

    /// The id of the new render object, or 0.
    static u32 CreateModel(std::string_view path);
    void AddBattleGroupUnit(Ref<BattleUnit> unit);
    std::shared_ptr<BattleUnit> CreatePreviewUnit(BattleUnitType type, u16 templateID);

    OrderedMap<u32, Ref<BattleUnit>> _battleUnitDic;
    OrderedMap<u8, Ref<BattleUnit>> _battleGroup;
    // Units that lost their key to another, kept so that they do not stay on screen for ever.
    std::vector<Ref<BattleUnit>> _displacedUnits;
    std::vector<Ref<BattleUnit>> _displacedGroupUnits;
};

}  // namespace ombrix
