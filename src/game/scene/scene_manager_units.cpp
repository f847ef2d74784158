/*
 * Keeps the units of a scene in two layers: _sceneBattleDatas holds a record for each announced
 * id, and _renderBattles the ids whose units have been made. BuildSceneBattle stores a record and
 * tries to place it; if the map is not ready, InitSceneBattle does so after the load.
 * CreateSceneBattle makes the unit and adds its id to the second layer. Removal works on both
 * layers and keeps the count of guild mates right. The searches at the end use living units,
 * except FindNearestMonster, which reads the records.
 */
#include "engine/core/engine_object_extension.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/data_config_factory.h"
#include "game/player/pet_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/robot_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/hp_component.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

bool IsOn(SaveValuesType toggle) {
    return PlayerManager::Inst().GetClientValues(toggle);
}

bool IsGuildMate(const StScenePlayer& other) {
    const Ref<PlayerUnit> player = MainPlayer();
    // 0 stands for no guild; without that test, two players without a guild would pass as mates.
    return player && other.troopsID != 0 && other.troopsID == player->troopsID();
}

Ref<BattleUnit> CreatePet(const StPetData& record) {
    const Ref<PetUnit> pet = PetManager::Inst().OnCreatePet(record);
    if (pet) pet->InitRenderData();
    return pet;
}

Ref<BattleUnit> CreateMonster(const StMonster& record) {
    const Ref<MonsterUnit> monster = MonsterManager::Inst().OnCreateMonster(record);
    if (!monster) return {};
    const MonsterType type = monster->monsterType();
    const bool isWanted = (type == MonsterType::CloudNine && IsOn(SaveValuesType::CloudNineAutoChallenge)) ||
                          (type == MonsterType::Boss && IsOn(SaveValuesType::AutoChallengeBoss));
    // The monster's arrival sets the player fighting, but only if the toggle for its own type is
    // on: the one for bosses does nothing for a CloudNine monster.
    if (isWanted && MainPlayer()) MainPlayer()->StartAI();
    return monster;
}

/// While bosses are hidden, the toggle for players has no say.
bool IsHiddenByToggle(const BattleUnit& unit, BattleUnitType type) {
    if (IsOn(SaveValuesType::HideBoss)) {
        return type == BattleUnitType::Monster && unit.monsterType() == MonsterType::Boss;
    }
    return IsOn(SaveValuesType::HidePlayer) && type == BattleUnitType::Player && !unit.isMainPlayer();
}

void HideIfUnwanted(BattleUnit& unit, BattleUnitType type) {
    // During a battle every new unit is hidden together with its spirit and HP bar, whatever the
    // toggles say; a toggle alone hides just the body.
    if (BattleManager::Inst().IsInBattle()) {
        EngineObjectExtension::Show(unit.transform(), false);
        unit.SetSpiritShow(false);
        EngineObjectExtension::Show(unit.hpComponent(), false);
    } else if (IsHiddenByToggle(unit, type)) {
        EngineObjectExtension::Show(unit.transform(), false);
    }
}

// Distances are compared as whole numbers, so 3.2 and 3.4 are equal and the unit found first is
// kept.
i32 WholeDistance(Vec2 from, Vec2 to) {
    return SaturateCast<i32>(glm::distance(from, to));
}

}  // namespace

void SceneManager::BuildSceneBattle(u32 id, BattleUnitType type, const StScenePlayer& stData) {
    // A second message for the same id overwrites the record. If the unit is already there,
    // CreateSceneBattle turns the new attempt away and the unit stays as it is.
    SceneBattleData& record = RecordOf(id, type);
    record.player = stData;
    record.pos = {stData.pos, 0};
    record.hp = stData.curHp;
    PlaceWhenReady(record);
}

void SceneManager::BuildSceneBattle(u32 id, BattleUnitType type, const StMonster& stData) {
    SceneBattleData& record = RecordOf(id, type);
    record.monster = stData;
    record.pos = {stData.x, stData.y, 0};
    record.hp = stData.hp;
    PlaceWhenReady(record);
}

void SceneManager::BuildSceneBattle(u32 id, BattleUnitType type, const StPetData& stData) {
    SceneBattleData& record = RecordOf(id, type);
    record.pet = stData;
    PlaceWhenReady(record);
}

void SceneManager::BuildSceneBattle(u32 id, BattleUnitType type, const StRobot& stData) {
    SceneBattleData& record = RecordOf(id, type);
    record.robot = stData;
    record.pos = {stData.pos, 0};
    PlaceWhenReady(record);
}

SceneBattleData& SceneManager::RecordOf(u32 id, BattleUnitType type) {
    // Adds the record if the id is new. A reused one may still carry data of another kind, which
    // does no harm because CreateUnit goes by the type set here.
    SceneBattleData& record = _sceneBattleDatas[id];
    record.id = id;
    record.type = type;
    return record;
}

std::vector<u32> SceneManager::RecordIDs() const {
    std::vector<u32> ids;
    for (const auto& [id, record] : _sceneBattleDatas) ids.push_back(id);
    return ids;
}

void SceneManager::PlaceWhenReady(SceneBattleData& record) {
    // Both tests are needed: ClearSceneData destroys the map but leaves _curSceneData set, so
    // during a load only _loading tells that there is none to stand on.
    if (_loading || !_curSceneData) return;
    // Up to here a newly stored position is in map pixels, from here on in world units. The result
    // is written back into the record, so a position must pass through only once.
    record.pos = {SceneData::PixelPosToWorldPos(Vec2(record.pos)), 0};
    // A copy: the listeners that hear of the new unit may remove its record.
    if (GetCurSceneRule()) CreateSceneBattle(SceneBattleData(record));
}

void SceneManager::InitSceneBattle() {
    for (const u32 id : RecordIDs()) {
        // Looked up afresh for each id, because creating one unit may lead a listener to remove
        // the record of another.
        SceneBattleData* record = _sceneBattleDatas.Find(id);
        if (record && !IsRender(id)) PlaceWhenReady(*record);
    }
}

// Returns null if the unit exists already, has the main player's id or cannot be made; the id is
// then not added to _renderBattles.
Ref<BattleUnit> SceneManager::CreateSceneBattle(const SceneBattleData& data) {
    if (!_curSceneData || IsRender(data.id)) return {};
    // Removing such a unit would take the main player with it.
    if (MainPlayer() && MainPlayer()->battleUnitID() == data.id) return {};
    const Ref<BattleUnit> unit = CreateUnit(data);
    if (!unit) return {};

    // The HP has to be set before dead() is asked, so that a unit announced as dead lies down at
    // once.
    unit->SetCurHP(data.hp);
    unit->SetPosition(data.pos);
    if (unit->dead()) {
        unit->DeadShow();
    } else {
        unit->Stand();
    }
    // From here on the unit counts as made, which the searches and RemoveSceneBattle rely on.
    _renderBattles.push_back(data.id);
    HideIfUnwanted(*unit, data.type);
    return unit;
}

Ref<BattleUnit> SceneManager::CreateUnit(const SceneBattleData& data) {
    using enum BattleUnitType;
    // The type and the matching data must both be there; a record with only one of them yields no
    // unit.
    if (data.type == Player && data.player) return CreateScenePlayer(*data.player);
    if (data.type == Pet && data.pet) return CreatePet(*data.pet);
    if (data.type == Monster && data.monster) return CreateMonster(*data.monster);
    if (data.type == Robot && data.robot) return RobotManager::Inst().OnCreateRobot(*data.robot);
    return {};
}

Ref<BattleUnit> SceneManager::CreateScenePlayer(const StScenePlayer& player) {
    const Ref<PlayerUnit> unit = PlayerManager::Inst().OnCreatePlayer(player);
    if (!unit) return {};
    // Counted only once the unit exists, to match RemoveSceneBattle, which takes off only those
    // that were made.
    if (IsGuildMate(player)) {
        ++_troopsMemberCount;
        Dispatch<EventTypes::UpdateSceneTroopsMemberCount>();
    }
    Dispatch<EventTypes::UpdateScenePlayer>(UpdateScenePlayerType::Add, player.battleUnitID);
    unit->SetMoveSpeed(BattleUnit::kWalkSpeed);
    unit->InitRenderData();
    unit->UpdateHpShow(false);
    return unit;
}

// Forgets an id in both layers and corrects the guild count; it does not remove the unit itself.
// With two mates present the count is 3, and removing one gives 2.
void SceneManager::RemoveSceneBattle(u32 id) {
    // A player whose unit was never made was never counted.
    const bool wasCreated = std::erase(_renderBattles, id) > 0;
    const SceneBattleData* record = _sceneBattleDatas.Find(id);
    // Worked out before the erase below, after which record points to nothing. The test for more
    // than 1 keeps the main player in the count.
    const bool wasCounted = wasCreated && record && record->type == BattleUnitType::Player && record->player &&
                            IsGuildMate(*record->player) && _troopsMemberCount > 1;
    _sceneBattleDatas.erase(id);
    if (!wasCounted) return;
    --_troopsMemberCount;
    Dispatch<EventTypes::UpdateSceneTroopsMemberCount>();
}

// Does nothing in a copymap or for an unknown id. Elsewhere the new position goes into the record
// and a unit already made is removed rather than moved.
void SceneManager::UpdataBattlePos(u32 id, Vec3 pos) {
    SceneBattleData* record = _sceneBattleDatas.Find(id);
    if (_isInCopymap || !record) return;
    record->pos = pos;
    // The id leaves the list first, so IsRender already says no while the unit is being removed.
    if (std::erase(_renderBattles, id) > 0) BattleManager::Inst().RemoveBattleUnit(id, false);
}

bool SceneManager::IsRender(u32 id) const {
    return std::ranges::find(_renderBattles, id) != _renderBattles.end();
}

std::vector<Ref<BattleUnit>> SceneManager::LivingUnits(BattleUnitType type) const {
    std::vector<Ref<BattleUnit>> units;
    for (const u32 id : _renderBattles) {
        const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(id);
        // None as the type matches every kind. An id whose unit is gone is passed over.
        if (unit && !unit->dead() && (type == BattleUnitType::None || unit->type() == type)) units.push_back(unit);
    }
    return units;
}

Ref<BattleUnit> SceneManager::FindNearestBattle(Vec3 pos, BattleUnitType type) const {
    const std::vector<Ref<BattleUnit>> units = LivingUnits(type);
    const auto distance = [&](const Ref<BattleUnit>& unit) { return WholeDistance(unit->position(), pos); };
    // The empty case must be caught first, since min needs at least one element. Depth plays no
    // part, as the distance is taken in two dimensions.
    return units.empty() ? nullptr : std::ranges::min(units, {}, distance);
}

// Also finds monsters whose unit has not been made, as it goes through the records. The pointer
// leads into _sceneBattleDatas and must not be kept beyond the removal of that record.
const SceneBattleData* SceneManager::FindNearestMonster(Vec2 pos, u32 monsterID) const {
    const SceneBattleData* nearest = nullptr;
    for (const auto& [id, record] : _sceneBattleDatas) {
        if (record.type != BattleUnitType::Monster || !record.monster) continue;
        if (record.monster->templateID != monsterID) continue;
        if (!nearest || WholeDistance(record.pos, pos) < WholeDistance(nearest->pos, pos)) nearest = &record;
    }
    return nearest;
}

std::optional<std::vector<u32>> SceneManager::FindInSkillRangeBattle(Ref<BattleUnit> /*ower*/, u32 skillID,
                                                                     u32 attackTargetID, BattleUnitType type) const {
    // No value means an unknown skill, which a caller can tell from an empty list, where there is
    // merely nobody to hit.
    if (!DataConfigFactory::GetSkill(skillID)) return std::nullopt;
    std::vector<u32> ids;
    for (const Ref<BattleUnit>& unit : LivingUnits(type)) ids.push_back(unit->battleUnitID());
    // A chosen target that is not in the list goes to the front: 4 and 9 with target 7 give 7, 4,
    // 9, while target 9 leaves 4, 9 as they are.
    if (attackTargetID != 0 && std::ranges::count(ids, attackTargetID) == 0) ids.insert(ids.begin(), attackTargetID);
    return ids;
}

}  // namespace ombrix
