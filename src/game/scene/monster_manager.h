#pragma once

#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "game/scene/monster_unit.h"
#include "game/types/numerical_enums.h"

namespace ombrix {

struct StMonster;

/// Keeps the monsters of the current map, those of the server and those that the client places itself, and answers the
/// companion panels' questions about the monster table.
class MonsterManager : public OmbrixSingleton<MonsterManager> {
public:
    using MonsterRows = std::vector<const DCMonster*>;

    // The map's monsters, by `id`

    /// Empty when the monster's row or model is missing.
    Ref<MonsterUnit> OnCreateMonster(const StMonster& monsterData);
    /// Monsters come from records alone.
    void CreateMonster(u32 /*templateID*/, Vec2 /*pos*/) {}
    void RemoveMonster(u32 monsterID);
    void RemoveAllMonster();
    void Update();

    const OrderedMap<u32, Ref<MonsterUnit>>& GetAllMonster() const { return _monsterDic; }
    Ref<MonsterUnit> GetMonster(u32 monsterID) const { return _monsterDic.Get(monsterID); }
    /// The living monster of a type (`Max` for any) that is nearest to the main player.
    Ref<MonsterUnit> GetNearestMonster(MonsterType type) const;
    void SetAllMonsterVisible(MonsterType type, bool visble);

    // Monsters that the client places. Positions are map pixels.

    /// Hands the scene a record with ids of the client's own range, and returns it.
    StMonster CreateTempMonster(u32 battleUnitID, u32 id, u8 number, u16 tempID, u16 posX, u16 posY);

    /// The monsters of the main player's master tasks.
    void CreateFomalhautMonsters();
    void UpdateFomalhautMonster(u8 number, u16 monsterID, u16 posX, u16 posY);
    void RemoveFomalhautMonster(u8 number);
    /// The battle unit of the master-task unit of that number; 0 without one.
    u32 FomalhautBattleUnitID(u8 number) const;

    /// The guardians of the guild war, in slots 1 to 4.
    void CreateTroopsWarMonsters();
    void UpdateTroopsWarMonster(u16 index, bool show);
    /// 0 for an empty slot.
    u32 GetTroopsWarMonsterBattleID(i32 index) const;

    // The monster table

    /// The list is kept for the whole run, and `ZhuZhanSort` reorders it.
    const MonsterRows& GetMonsterListByType(MonsterType type) { return RowsOfType(type); }
    /// The pets whose first material is an item of that group.
    const MonsterRows& GetPetAtlasList(u32 type);
    /// Sorts a type's list for the assist panels: owned first, then affordable, then deployed. Empty without a main
    /// player.
    const MonsterRows& ZhuZhanSort(MonsterType type, NumericalType numType);

    /// With `isShowZeroPower`, the power at level 1 whether the pet is owned or not.
    i32 CalculatePetLevelPower(NumericalType type, u16 monsterID, bool isShowZeroPower = false) const;
    i32 CalculatePetAptitudePower(u16 monsterID) const;
    u32 GetMonsterAtt(u32 monsterID, AttributeType attrType) const;

private:
    void ShowTroopsWarMonster(u16 index);
    void HideTroopsWarMonster(u16 index);
    MonsterRows& RowsOfType(MonsterType type);

    OrderedMap<u32, Ref<MonsterUnit>> _monsterDic;
    std::map<MonsterType, MonsterRows> _monsterCfgDic;
    std::map<u32, MonsterRows> _petAtlasDic;
    // The generations of the tables that the lists were made of.
    u32 _typesListed = 0;
    u32 _atlasListed = 0;
    // The battleUnitID in each slot.
    OrderedMap<u8, u32> _fomalhautMonsterDic;
    OrderedMap<u16, u32> _troopsWarMonsterDic;
};

}  // namespace ombrix
