/*
 * Keeps units in two registries, the scene's by `battleUnitID` and the turn battle's by slot, and
 * takes them down again. Teardown calls `OnDestroy` first and `RemoveGameUnit` after it, because
 * the latter empties the handles that the former still needs. A unit that loses its key moves to a
 * displaced list, which is worked off only when the whole registry is emptied.
 */
#include "game/battle/battle_unit_manager.h"

#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

/// Tears a unit down and destroys it with its model.
void Discard(const Ref<BattleUnit>& unit) {
    if (!unit) return;
    unit->OnDestroy();
    GameUnitManager::Inst().RemoveGameUnit(unit);
}

void DiscardAll(std::vector<Ref<BattleUnit>>& units) {
    // The exchange empties the member before the first teardown, so a unit displaced meanwhile
    // lands in a fresh list and not in the one being walked.
    for (const Ref<BattleUnit>& unit : std::exchange(units, {})) Discard(unit);
}

// The main player is exempt from the player toggle, and of the monsters only bosses have one; a
// pet is not hidden here.
bool HiddenByToggle(const BattleUnit& unit) {
    PlayerManager& players = PlayerManager::Inst();
    if (unit.type() == BattleUnitType::Player) {
        return !unit.isMainPlayer() && players.GetClientValues(SaveValuesType::HidePlayer);
    }
    const bool isBoss = unit.type() == BattleUnitType::Monster && unit.monsterType() == MonsterType::Boss;
    return isBoss && players.GetClientValues(SaveValuesType::HideBoss);
}

}  // namespace

u32 BattleUnitManager::CreateModel(std::string_view path) {
    if (const auto model = RenderManager::Inst().CreateRenderStaticObject(path)) return model->id();
    OmbrixDebug::Error("BattleUnitManager: no model \"{0}\", the unit is skipped.", path);
    return 0;
}

void BattleUnitManager::AddBattleUnit(Ref<BattleUnit> unit) {
    if (!unit) return;
    // The lookup inserts an empty handle for a new id, which the next line fills. If A holds id 5,
    // adding B leaves A there and displaces B, while adding A again changes nothing.
    Ref<BattleUnit>& entry = _battleUnitDic[unit->battleUnitID()];
    if (!entry) entry = unit;
    if (entry != unit) _displacedUnits.push_back(unit);
}

void BattleUnitManager::AddBattleGroupUnit(Ref<BattleUnit> unit) {
    // Unlike in the scene registry, the newcomer wins here and the earlier holder is displaced.
    if (const auto previous = std::exchange(_battleGroup[unit->battleID()], unit)) {
        _displacedGroupUnits.push_back(previous);
    }
}

void BattleUnitManager::RemoveBattleUnit(u32 battleUnitID) {
    const Ref<BattleUnit> unit = GetBattleUnit(battleUnitID);
    if (!unit) return;

    unit->OnDestroy();
    SceneManager::Inst().RemoveSceneBattle(battleUnitID);
    GameUnitManager::Inst().RemoveGameUnit(unit);
    _battleUnitDic.erase(battleUnitID);
    // Sent last and with the id alone: a listener that looks the id up finds no unit any more.
    Dispatch<EventTypes::RemoveBattleUnit>(battleUnitID);
}

void BattleUnitManager::RemoveAllBattleUnit() {
    // Walks a copy, since each removal erases from the map itself. The `clear` below drops entries
    // whose handle was empty already, which `RemoveBattleUnit` skips.
    for (const auto& [battleUnitID, unit] : OrderedMap(_battleUnitDic)) RemoveBattleUnit(battleUnitID);
    _battleUnitDic.clear();
    DiscardAll(_displacedUnits);
}

void BattleUnitManager::RemoveBattleGroupUnit(u8 battleID) {
    Discard(GetBattleGroupUnit(battleID));
    _battleGroup.erase(battleID);
}

void BattleUnitManager::RemoveBattleGroup() {
    for (const Ref<BattleUnit>& unit : _battleGroup.Values()) Discard(unit);
    _battleGroup.clear();
    DiscardAll(_displacedGroupUnits);
}

void BattleUnitManager::ChangeBattleUnitID(u32 battleUnitID) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || player->battleUnitID() == battleUnitID) return;
    const Ref<BattleUnit> unit = GetBattleUnit(player->battleUnitID());
    if (!unit) return;

    // The old key is read from the unit, so it has to be erased before the unit is renumbered.
    // Going from 7 to 12, key 7 goes, the unit becomes 12, and a unit that was filed under 12 is
    // displaced.
    _battleUnitDic.erase(unit->battleUnitID());
    unit->SetBattleUnitID(battleUnitID);
    if (const auto previous = std::exchange(_battleUnitDic[battleUnitID], unit)) _displacedUnits.push_back(previous);
}

void BattleUnitManager::SetAllBattleUnitVisible(bool show) {
    for (const Ref<BattleUnit>& unit : _battleUnitDic.Values()) {
        if (!unit) continue;
        const bool visible = show && !HiddenByToggle(*unit);
        unit->UpdateShapeShow(visible);
        unit->SetSpiritShow(visible);
    }
}

}  // namespace ombrix
