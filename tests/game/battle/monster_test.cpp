/*
 * Checks how monsters are built from table rows and server records, and how the manager looks them
 * up, sorts them and rates pets. Tests on a map use the rows that come with it, while the pet
 * tests load small tables of their own and give the main player matching progress values. Expected
 * orders and powers follow from those few rows.
 */
#include "game/battle/battle_unit_manager.h"
#include "game/data/data_config_factory.h"
#include "game/scene/monster_manager.h"
#include "unit_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class Monsters : public UnitTest {
protected:
    // Reduces rows to IDs so that an expected order can be written as a plain list.
    static std::vector<u16> IDsOf(const MonsterManager::MonsterRows& rows) {
        std::vector<u16> ids;
        for (const DCMonster* row : rows) ids.push_back(row->id);
        return ids;
    }

    MonsterManager& monsters = MonsterManager::Inst();
};

TEST_F(Monsters, AMonsterTakesItsSelfFromTheRowAndItsHPFromTheRecord) {
    EnterMap();
    const Ref<MonsterUnit> wolf = TestMap::AddMonster(11, TestMap::kWolf, Cell(2, 0), 7);
    EXPECT_EQ(wolf->name(), "Wolf");
    EXPECT_EQ(wolf->GetAttr(AttributeType::HP), 50u);
    // The row gives the maximum of 50 and the record the 7 that are left.
    EXPECT_EQ(wolf->curHP(), 7u);
    EXPECT_EQ(wolf->GetSkillList().size(), 1u);
    EXPECT_EQ(wolf->BackDir(), DirectionType::RightUp);
    // No row has this ID, so no monster is made.
    EXPECT_FALSE(TestMap::AddMonster(12, 64999, Cell(2, 0)));
}

// Client-made monsters get unit IDs from a fixed base plus their index: 1,000,000 + 3 for the
// first kind and 1,001,000 + 2 for the second.
TEST_F(Monsters, EachClientSlotHoldsOneMonster) {
    // The dynamic row leads from index 2 to battle group 64001, which shows monster 64003. The
    // other indexes used below have no such row.
    EnterMap({.tables = {{"dynamic", "type  subtype  dataValue\nTroopsBattleMonsters2  1  64001"},
                         {"battle_group", "id  type  showMonster\n64001  Normal  64003"}}});
    monsters.UpdateFomalhautMonster(3, TestMap::kWolf, 500, 600);
    const Ref<MonsterUnit> replaced = monsters.GetMonster(1'000'003);
    monsters.UpdateFomalhautMonster(3, TestMap::kBoss, 500, 600);
    // Filling the slot again destroys the wolf before the Ogre takes over its ID.
    EXPECT_FALSE(replaced);
    EXPECT_EQ(monsters.GetMonster(1'000'003)->name(), "Ogre");

    // Of these four calls only index 2 produces a monster, and its repeat adds none. Together with
    // the Ogre that makes two.
    for (const u16 index : {2, 2, 0, 5}) monsters.UpdateTroopsWarMonster(index, true);
    EXPECT_EQ(monsters.GetAllMonster().size(), 2u);
    const Ref<BattleUnit> guardian = BattleUnitManager::Inst().GetBattleUnit(monsters.GetTroopsWarMonsterBattleID(2));
    EXPECT_EQ(guardian->battleUnitID(), 1'001'002u);
    EXPECT_LT(glm::distance(guardian->birthPos(), Vec2(18.9f, -10.65f)), 1e-4);

    monsters.UpdateTroopsWarMonster(2, false);
    EXPECT_FALSE(guardian);
    monsters.UpdateTroopsWarMonster(2, true);
    EXPECT_TRUE(monsters.GetMonster(1'001'002));

    monsters.RemoveAllMonster();
    EXPECT_EQ(monsters.GetTroopsWarMonsterBattleID(2), 0u);
    // The one unit left is the main player.
    EXPECT_EQ(GameUnitManager::Inst().GetGameUnitCount(), 1u);
}

TEST_F(Monsters, TheNearestLivingMonsterOfAKindIsFound) {
    EnterMap();
    TestMap::AddMonster(11, TestMap::kWolf, Cell(6, 0));
    // This wolf is the closest of all but has 0 HP, so it must not be chosen.
    TestMap::AddMonster(12, TestMap::kWolf, Cell(0, 1), 0);
    TestMap::AddMonster(13, TestMap::kBoss, Cell(3, 0));

    // Max stands for any type here: the boss at three cells beats the living wolf at six.
    EXPECT_EQ(monsters.GetNearestMonster(MonsterType::Max)->id(), 13u);
    EXPECT_EQ(monsters.GetNearestMonster(MonsterType::Elite)->id(), 11u) << "the dead one is passed over";
    EXPECT_FALSE(monsters.GetNearestMonster(MonsterType::Pet));
}

TEST_F(Monsters, AssistOrderAndAtlasGroups) {
    LoadTables({{"item", "id  type  groupType\n100  Item  1\n200  Item  2"}, {"monster", R"(
        id  type  level  materials  sign  sortId
        1   Pet   50     200|1      0     0
        2   Pet   20     200|1      1     1
        3   Pet   20     200|1      0     9
        4   Pet   20     200|1      0     8
        5   Pet   5      100|1      0     0
        6   Pet   6      100|1      0     0
        7   Pet   10     200|1      0     0
        8   Pet   30     200|1      0     0
        9   Pet   2      200|1      0     0
        10  Pet   1      200|1      0     0
    )"}});
    using enum NumericalType;
    // Pets 7 to 10 are owned. Two of them, 10 and 9, are also set to assist, in slots 1 and 3.
    GiveMainPlayer({.numericals = {{PetLevel, 7, 1},
                                   {PetLevel, 8, 1},
                                   {PetLevel, 9, 1},
                                   {PetLevel, 10, 1},
                                   {BattleInSetting1, PetLevel, 10},
                                   {BattleInSetting3, PetLevel, 9}},
                    .items = {{100}}});

    // Item 100 is the one in group 1, and only pets 5 and 6 use it as material.
    EXPECT_THAT(IDsOf(monsters.GetPetAtlasList(1)), ElementsAre(5, 6));
    // Assisting pets lead in slot order, then the owned 8 and 7 by falling level, then 6 and 5,
    // whose material is in the bag. The rest rise by level: 4, 3 and 2 share level 20, where sign
    // 0 goes before 1 and the lower sortId first, and 1 at level 50 is last.
    EXPECT_THAT(IDsOf(monsters.ZhuZhanSort(MonsterType::Pet, PetLevel)), ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_TRUE(monsters.GetMonsterListByType(MonsterType::XingJun).empty());
}

TEST_F(Monsters, PetPowerCountsLevelsAndWholeHundredsOfAptitude) {
    LoadTables({{"fight_power", "type  subtype  value\n1  1  2"},
                {"monster", "id  type  level  attributes\n1  Pet  3  HP|10\n2  Pet  3  HP|10"},
                {"numerical", R"(
                    type              subtype  level  attributes  needValue
                    PetLevel          3        1      HP|1        -
                    PetLevel          3        4      HP|40       -
                    PetAptitudeLevel  1..2     1      HP|5        100|60
                )"}});
    using enum NumericalType;
    // Pet 2 has no level but 99 aptitude experience, just under a whole hundred.
    GiveMainPlayer(
        {.numericals = {{PetLevel, 1, 4}, {PetAptitudeLevel, 1, 3}, {PetAptitudeExp, 1, 50}, {PetAptitudeExp, 2, 99}}});

    // Level 4 gives HP 40 and the pet's own row 10, and each HP is worth 2: (40 + 10) * 2 = 100.
    EXPECT_EQ(monsters.CalculatePetLevelPower(PetLevel, 1, false), 100);
    EXPECT_EQ(monsters.CalculatePetLevelPower(PetLevel, 2, false), 0);
    // The flag rates a pet not yet owned as if at level 1: (1 + 10) * 2 = 22.
    EXPECT_EQ(monsters.CalculatePetLevelPower(PetLevel, 2, true), 22);
    // Two whole hundreds at 5 HP and 2 power each make 20; the remainder adds nothing.
    EXPECT_EQ(monsters.CalculatePetAptitudePower(1), 20);
    EXPECT_EQ(monsters.CalculatePetAptitudePower(2), 0);
}

}  // namespace
}  // namespace ombrix
