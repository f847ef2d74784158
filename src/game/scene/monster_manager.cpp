/*
 * Turns scene records into monster units, keeps them by id, and answers searches over them.
 * Monsters that the client places take the same road: CreateTempMonster writes a record with
 * shifted ids and hands it to SceneManager. The master-task and guild-war tables hold just the
 * battleUnitID of each slot, so their units must be looked up or removed through the battle
 * managers. RemoveAllMonster empties all three tables together.
 */
#include "game/scene/monster_manager.h"

#include "engine/event/event_manager.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/model_paths.h"
#include "game/data/data_config_factory.h"
#include "game/net/records/scene_records.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_data.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "host/physics/collider.h"

namespace ombrix {
namespace {

/// Added to the ids of the monsters that the client places, to keep them clear of the server's.
constexpr u32 kClientIDBase = 1'000'000;
// Keeps the guild-war ids apart from the master-task ids, whose numbers are u8 and so end at 255.
constexpr u32 kTroopsWarIDBase = 1'000;
constexpr float kColliderHeight = 1.5f;

// One guardian's place: the dynamic setting that names it, and its position in map pixels.
struct TroopsWarSlot {
    DynamicDataType group;
    u16 x;
    u16 y;
};

// The order is part of the contract: slot index 1 is the first entry, and callers pass these
// indices.
constexpr std::array<TroopsWarSlot, 4> kTroopsWarSlots{{
    {DynamicDataType::TroopsBattleMonsters1, 1230, 1395},
    {DynamicDataType::TroopsBattleMonsters2, 1890, 1065},
    {DynamicDataType::TroopsBattleMonsters3, 1230, 735},
    {DynamicDataType::TroopsBattleMonsters4, 570, 1065},
}};

// Follows setting, battle group and shown monster in turn; a gap at any step gives null, and the
// slot then stays empty.
const DCMonster* GuardianOf(const TroopsWarSlot& slot) {
    const DCDynamic* setting = DataConfigFactory::GetDynamic(slot.group, 1);
    if (!setting) return nullptr;
    const DCBattleGroup* group = DataConfigFactory::GetBattleGroup(setting->dataValue, BattleGroupType::Normal);
    return group ? DataConfigFactory::GetMonster(group->showMonster) : nullptr;
}

void FitModel(Node& model, const DCMonster& row) {
    const auto collider = model.Add<CapsuleCollider>();
    collider->height = kColliderHeight;
    // Half the height, 0.75, puts the foot of the capsule at the model's origin instead of its
    // middle.
    collider->center = {0, kColliderHeight / 2, 0};

    // Multiplies the scale the model came with: 1.5 and a row scale of 2 give 3. A row scale of 0
    // means no change, since multiplying by it would flatten the model.
    if (row.scale != 0) model.SetLocalScale(model.localScale() * static_cast<float>(row.scale));
    if (!FacesForward(model)) model.Rotate({0, 1, 0}, 180);
    if (SceneManager::Inst().GetCurSceneType() == SceneRuleType::TroopsMap && BattleManager::Inst().IsInBattle()) {
        model.SetActive(false);
    }
}

// A missing monster or one without a table row matches no type, so callers need no checks of their
// own before this.
bool IsOfType(const Ref<MonsterUnit>& monster, MonsterType type) {
    return monster && monster->monsterCfg() && monster->monsterCfg()->type == type;
}

}  // namespace

// The row is looked up first because the model path needs its shape. Nothing is stored or
// announced when the row or the unit is missing.
Ref<MonsterUnit> MonsterManager::OnCreateMonster(const StMonster& monsterData) {
    const DCMonster* row = DataConfigFactory::GetMonster(monsterData.templateID);
    if (!row) return {};
    const auto monster = BattleUnitManager::Inst().CreateBattleUnit<MonsterUnit>(
        BattleUnitType::Monster, monsterData.battleUnitID, monsterData.id, monsterData.templateID,
        Format(kAttackerModel, row->shape));
    if (!monster) return {};

    // Records carry map pixels, while units live in world units.
    const Vec2 position = SceneData::PixelPosToWorldPos({monsterData.x, monsterData.y});
    monster->SetCurHP(monsterData.hp);
    monster->SetMaxHP(monsterData.maxHp);
    monster->SetDirType(DirectionType::LeftDown);
    monster->SetBirthPos(position);
    monster->SetPosition({position, 0});
    monster->SetIndex(monsterData.number);
    FitModel(*monster->transform(), *row);

    // Stored before the event goes out, so that a listener that asks this manager finds the new
    // monster.
    _monsterDic[monsterData.id] = monster;
    Dispatch<EventTypes::UpdateMonster>();
    return monster;
}

void MonsterManager::RemoveMonster(u32 monsterID) {
    // This reference keeps the unit alive past the erase, as its battleUnitID is still needed. An
    // unknown id changes nothing.
    const Ref<MonsterUnit> monster = GetMonster(monsterID);
    _monsterDic.erase(monsterID);
    if (monster) BattleUnitManager::Inst().RemoveBattleUnit(monster->battleUnitID());
}

void MonsterManager::RemoveAllMonster() {
    // Walks a copy, because RemoveMonster erases from _monsterDic during the loop.
    for (const auto& [monsterID, monster] : OrderedMap(_monsterDic)) RemoveMonster(monsterID);
    _monsterDic.clear();
    _fomalhautMonsterDic.clear();
    // The exchange empties the slot table first, so every slot already reads as free while the
    // units are being removed.
    for (const auto& [slot, battleUnitID] : std::exchange(_troopsWarMonsterDic, {})) {
        BattleUnitManager::Inst().RemoveBattleUnit(battleUnitID);
    }
}

void MonsterManager::Update() {
    for (const auto& [monsterID, monster] : _monsterDic) {
        if (monster) monster->Update();
    }
}

Ref<MonsterUnit> MonsterManager::GetNearestMonster(MonsterType type) const {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return {};

    Ref<MonsterUnit> nearest;
    float shortest = 0;
    for (const auto& [monsterID, monster] : _monsterDic) {
        // Units without a row are passed over even when the caller asks for Max.
        if (!monster || !monster->monsterCfg() || monster->dead()) continue;
        if (type != MonsterType::Max && !IsOfType(monster, type)) continue;

        const float distance = glm::distance(monster->position(), player->position());
        // The first candidate is taken at any distance, which is why shortest may start at 0. On a
        // tie the earlier one stays.
        if (!nearest || distance < shortest) {
            nearest = monster;
            shortest = distance;
        }
    }
    return nearest;
}

// Switches the nodes only; the monsters stay in the map and still get their Update. Max is no
// wildcard here, unlike in GetNearestMonster.
void MonsterManager::SetAllMonsterVisible(MonsterType type, bool visble) {
    for (const auto& [monsterID, monster] : _monsterDic) {
        if (IsOfType(monster, type) && monster->transform()) monster->transform()->SetActive(visble);
    }
}

// Both ids are shifted by the same base: an id of 7 becomes 1,000,007. The returned record lets
// callers keep the shifted battleUnitID.
StMonster MonsterManager::CreateTempMonster(u32 battleUnitID, u32 id, u8 number, u16 tempID, u16 posX, u16 posY) {
    const StMonster record{
        .id = kClientIDBase + id,
        .battleUnitID = kClientIDBase + battleUnitID,
        .templateID = tempID,
        .number = number,
        .hp = 1,
        .x = posX,
        .y = posY,
        .dir = DirectionType::Down,
        .maxHp = 1,
    };
    SceneManager::Inst().BuildSceneBattle(record.battleUnitID, BattleUnitType::Monster, record);
    return record;
}

void MonsterManager::CreateFomalhautMonsters() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    for (const auto& task : player->fomalhautList()) {
        UpdateFomalhautMonster(task.number, task.monsterID, task.posX, task.posY);
    }
}

void MonsterManager::UpdateFomalhautMonster(u8 number, u16 monsterID, u16 posX, u16 posY) {
    // The old monster has to go first, since the same number yields the same ids again.
    RemoveFomalhautMonster(number);
    _fomalhautMonsterDic[number] = CreateTempMonster(number, number, number, monsterID, posX, posY).battleUnitID;
}

void MonsterManager::RemoveFomalhautMonster(u8 number) {
    const u32* battleUnitID = _fomalhautMonsterDic.Find(number);
    if (!battleUnitID) return;
    // RemoveMonster wants the monster's id, but the table holds a battleUnitID, so the unit is
    // asked for it. If the unit is already gone, the entry is still dropped below.
    if (const auto unit = BattleUnitManager::Inst().GetBattleUnit(*battleUnitID)) RemoveMonster(unit->id());
    _fomalhautMonsterDic.erase(number);
}

u32 MonsterManager::FomalhautBattleUnitID(u8 number) const {
    const u32* battleUnitID = _fomalhautMonsterDic.Find(number);
    // 0 cannot be mistaken for a stored value, as client ids start at 1,000,000.
    return battleUnitID ? *battleUnitID : 0;
}

void MonsterManager::CreateTroopsWarMonsters() {
    // Slots already shown are skipped further down, so a repeated call fills only the gaps.
    for (u16 index = 1; index <= kTroopsWarSlots.size(); ++index) ShowTroopsWarMonster(index);
}

void MonsterManager::UpdateTroopsWarMonster(u16 index, bool show) {
    if (show) {
        ShowTroopsWarMonster(index);
    } else {
        HideTroopsWarMonster(index);
    }
}

void MonsterManager::ShowTroopsWarMonster(u16 index) {
    // The range test also protects the lookup below, where index 0 would reach before the first
    // entry.
    if (_troopsWarMonsterDic.contains(index) || index == 0 || index > kTroopsWarSlots.size()) return;
    const TroopsWarSlot& slot = kTroopsWarSlots[index - 1];
    const DCMonster* guardian = GuardianOf(slot);
    if (!guardian) return;

    // Slot 2 gives 1,002 here and 1,001,002 in the record.
    const u32 id = kTroopsWarIDBase + index;
    const StMonster record = CreateTempMonster(id, id, static_cast<u8>(index), guardian->id, slot.x, slot.y);
    _troopsWarMonsterDic[index] = record.battleUnitID;
}

void MonsterManager::HideTroopsWarMonster(u16 index) {
    // Makes hiding an empty slot, or the same slot twice, a no-op.
    if (!_troopsWarMonsterDic.contains(index)) return;
    BattleManager::Inst().RemoveBattleUnit(_troopsWarMonsterDic.at(index), false);
    _troopsWarMonsterDic.erase(index);
}

u32 MonsterManager::GetTroopsWarMonsterBattleID(i32 index) const {
    // A negative index cannot hit a slot by the cast: -1 becomes 65,535, far above the four in
    // use.
    return _troopsWarMonsterDic.Get(static_cast<u16>(index));
}

}  // namespace ombrix
