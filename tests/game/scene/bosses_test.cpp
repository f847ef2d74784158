/*
 * Checks the order of the boss lists and the upkeep of boss records in SceneManager. The fixture
 * loads rules and gives the player its entry counts; Report then feeds in boss records, and the
 * tests read lists or single records back. The orders depend on all three sources: the rule's
 * condition, the counts used up and the boss's remaining health.
 */
#include "game/data/data_config_factory.h"
#include "game/scene/scene_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum SceneRuleType;
using testing::ElementsAre;

class BossesTest : public EngineTest {
protected:
    // The player has no diamonds, so the rules that need one are locked.
    BossesTest() {
        LoadTables({{"scene_rule", R"(
            type             index  needNumerical  limitEnterCount  freeEnterCount
            AllPeopleBoss    1..3   -              0                0
            AllPeopleBoss    4..5   $Diamond|1     0                0
            PersonalBoss     1      $Diamond|1     1                0
            PersonalBoss     2..4   -              1                0
            MaterialCopymap  1..3   -              0                1)"}});
        // The low byte of each key is the rule's index; the high byte is 5 for PersonalBoss and 4
        // for MaterialCopymap. PersonalBoss 2 has spent its one entry, and 3 has spent one but
        // bought another.
        GiveMainPlayer({.numericals = {{NumericalType::RuleEnterCount, 0x502, 1},
                                       {NumericalType::RuleEnterCount, 0x503, 1},
                                       {NumericalType::RuleBuyCount, 0x503, 1},
                                       {NumericalType::RuleEnterCount, 0x401, 1}}});
    }

    // An hp of 0 reports a dead boss. The owner and its one data entry are filled in so that a
    // later death has something to clear.
    void Report(SceneRuleType type, u16 index, u64 hp) {
        StBossData boss;
        boss.index = index;
        boss.hp = hp;
        boss.owerID = 9;
        boss.owerDatas.resize(1);
        scenes.UpdateBossData(type, boss);
    }

    static std::vector<int> IndexesOf(const auto& entries) {
        std::vector<int> indexes;
        for (const auto& entry : entries) indexes.push_back(entry->index);
        return indexes;
    }

    SceneManager& scenes = SceneManager::Inst();
};

// The world list puts living bosses first with the higher index leading, then the dead 3, then the
// locked 4 and 5. GetBossList ignores locks and only moves the dead boss to the end. In the
// personal list 3 and 4 can still be entered, 2 is used up and 1 is locked; in the material list 1
// has spent its free entry.
TEST_F(BossesTest, EachListLeadsWithWhatThePlayerCanFight) {
    for (const u16 index : {5, 1, 3, 4, 2}) Report(AllPeopleBoss, index, index == 3 ? 0 : 100);

    EXPECT_THAT(IndexesOf(scenes.GetWorldList()), ElementsAre(2, 1, 3, 4, 5));
    EXPECT_THAT(scenes.GetBossList(AllPeopleBoss), ElementsAre(1, 2, 4, 5, 3));
    EXPECT_THAT(IndexesOf(scenes.GetGeRenBossList(PersonalBoss, false)), ElementsAre(3, 4, 2, 1));
    EXPECT_THAT(IndexesOf(scenes.GetGeRenBossList(MaterialCopymap, true)), ElementsAre(2, 3, 1));
}

TEST_F(BossesTest, ARecordIsUpdatedInPlaceAndAFieldBossDiesOwnerless) {
    Report(FieldBoss, 1, 100);
    const BossPtr boss = scenes.GetBossData(FieldBoss, 1);
    // The pointer taken before this report must show the new health, so the record is changed and
    // not replaced. The value needs more than 32 bits, which would expose a narrowing on the way.
    Report(FieldBoss, 1, 1ull << 40);
    EXPECT_EQ(boss->hp, 1ull << 40);

    scenes.UpdateBossDeadTime(FieldBoss, 2, 50, 60);
    // A death time for a boss that was never reported must not create a record.
    EXPECT_EQ(scenes.GetBossData(FieldBoss, 2), nullptr);
    scenes.UpdateBossDeadTime(FieldBoss, 1, 50, 60);
    EXPECT_EQ(std::tuple(boss->hp, boss->rebirth, boss->status, boss->owerID), std::tuple(0u, 60u, 1, 0u));
    EXPECT_TRUE(boss->owerDatas.empty());
}

}  // namespace
}  // namespace ombrix
