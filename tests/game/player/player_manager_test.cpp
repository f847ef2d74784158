/*
 * Drives the process-wide player manager through its public calls and checks three things: what it
 * returns, what it sends, and what a role leaves behind. Table text is loaded first where a lookup
 * depends on it, then the manager is called, and messages are taken from the fake link, which
 * empties it so that a later count starts afresh. Cool-downs and deadlines run on the fixture's
 * clock, moved by hand. Since the manager is shared by all tests here, its state is cleared
 * through ResetRole at the end of each one.
 */
#include "game/player/player_manager.h"

#include "game/data/data_config_factory.h"
#include "game/player/record_data.h"
#include "game/view/ui/ui_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::IsEmpty;
using testing::SizeIs;

// The destructor's body runs before the members and the base are torn down, so the link and the
// engine still exist while the role is reset.
class PlayerManagerTest : public EngineTest {
protected:
    // The manager outlives the test: no wait of this test is left running for the next.
    ~PlayerManagerTest() override { manager.ResetRole(); }

    // Builds a record that can be told apart by its time, which is the first number of Init's
    // second list. Two numbers are too few for the ranks, so those keep their defaults.
    std::shared_ptr<RecordData> ArenaFight(u32 time) {
        const std::shared_ptr<RecordData> record = PlayerManager::CreateRecord(RecordType::Arena, 0);
        record->Init({"Rival"}, {time, 1}, {});
        return record;
    }

    PlayerManager& manager = PlayerManager::Inst();
    FakeLink link;
};

TEST_F(PlayerManagerTest, ARecordForAHistoryThatIsNotLoadedAsksForIt) {
    // No SetRecords came before, so the manager has no list to append to. The record is not kept;
    // a single query goes out instead.
    manager.UpdateRecord(ArenaFight(1));

    EXPECT_THAT(manager.GetRecords(RecordType::Arena, 0), IsEmpty());
    EXPECT_THAT(link.Take<C2SQueryRecordMsg>(), SizeIs(1));
}

TEST_F(PlayerManagerTest, AFullHistoryDropsItsOldestRecord) {
    // Marks the history as loaded, even with one entry. Without this call the updates below would
    // be answered by queries, as in the test above.
    manager.SetRecords(RecordType::Arena, 0, {ArenaFight(1)});
    // One record plus 50 updates make 51, one over the limit of 50. The record of time 1 falls
    // out, so the front is the one of time 2.
    for (u32 time = 2; time <= 51; ++time) manager.UpdateRecord(ArenaFight(time));

    const RecordList& history = manager.GetRecords(RecordType::Arena, 0);
    ASSERT_THAT(history, SizeIs(50));
    EXPECT_EQ(history.front()->As<ArenaRecordData>()->time, 2u);
}

TEST_F(PlayerManagerTest, RecordsReadNoFurtherThanTheirLists) {
    ArenaRecordData fight(RecordType::Arena, 0);
    // The third number, 30, is present but the fourth is not, and oldRankIdx stays 0: the two
    // ranks are taken together or not at all. With 12 added, index 2 gives oldRankIdx 30 and index
    // 3 gives rankIdx 12.
    fight.Init({}, {9, 1, 30}, {});
    EXPECT_EQ(fight.oldRankIdx, 0u);
    fight.Init({}, {9, 1, 30, 12}, {});
    EXPECT_EQ(fight.oldRankIdx, 30u);
    EXPECT_EQ(fight.rankIdx, 12u);

    EscortLootRecordData loot(RecordType::EscortLoot, 0);
    // One name and one number are fewer than this record type looks for. The fields beyond the end
    // keep their empty values instead of being read out of bounds.
    loot.Init({"Bandit"}, {7}, {});
    EXPECT_EQ(loot.troopsName, "");
    EXPECT_EQ(loot.lootStatus, 0u);
}

TEST_F(PlayerManagerTest, NothingOfARoleIsLeftForTheNext) {
    // Puts something into each store that is checked after the reset; a store left empty here
    // would pass its check without proving anything.
    GiveMainPlayer();
    manager.SetRecords(RecordType::Arena, 0, {ArenaFight(1)});
    manager.UpdateOfflineData(1, 2, 3, 4, 5, 6);
    manager.UpdataEscortData({});
    manager.OnSetMatchPlanData(SceneRuleType::XianDaoHui, {});
    // Sends the first search and starts its wait, which the reset has to cancel as well.
    manager.LookForMentor();
    manager.SetClientValues(SaveValuesType::AutoChallengeBoss, true);
    manager.SetSceneAutoChallenge(SceneRuleType::TroopsBoss, true);

    manager.ResetRole();

    EXPECT_FALSE(MainPlayer());
    EXPECT_THAT(manager.GetAllPlayers(), IsEmpty());
    EXPECT_THAT(manager.GetRecords(RecordType::Arena, 0), IsEmpty());
    EXPECT_FALSE(manager.GetOfflineData());
    EXPECT_THAT(manager.GetEscortDic(), IsEmpty());
    EXPECT_EQ(manager.OnGettMatchPlanDataList(SceneRuleType::XianDaoHui), nullptr);
    EXPECT_FALSE(manager.GetClientValues(SaveValuesType::AutoChallengeBoss));
    EXPECT_FALSE(manager.GetSceneAutoChallenge(SceneRuleType::TroopsBoss));
    // Would be refused if the wait from before the reset were still running. The link has not been
    // emptied in between, so the two messages are the search before the reset and this one.
    manager.LookForMentor();
    EXPECT_THAT(link.Take<C2SLookForMentorMsg>(), SizeIs(2));
}

TEST_F(PlayerManagerTest, TheServersDaysAreCalendarDays) {
    // Opening one minute before midnight tells calendar days from elapsed ones: the opening day is
    // day 1 and the next morning is already day 2, while counting full 24 hours would still give
    // 1.
    manager.GetAccountData()->serverOpenTime = LocalTime("2019-06-09 23:59");
    EXPECT_EQ(manager.GetServerOpenDay(), 2u);
}

TEST_F(PlayerManagerTest, TheNextPrivilegeLevelIsTheFirstThatGivesMore) {
    LoadTables({{"vip", R"(
        type      level  privileges
        3         0..1   -
        3         2..3   3|3
        3         4      3|5
    )"}});
    // From level 0 the answer is 2, as level 1 gives nothing new; from 2 it is 4, as level 3
    // repeats the amount 3 and level 4 raises it to 5. From 4 nothing is higher, and 0 says so.
    for (const auto& [vipLevel, next] : {std::pair<u8, u32>{0, 2}, {2, 4}, {4, 0}}) {
        GiveMainPlayer({.vipLevel = vipLevel});
        // The plus sign promotes the u8 to int, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(manager.GetNextPrivilegeLevel(PrivilegeType::ArenaBuyCount), next) << +vipLevel;
    }
}

TEST_F(PlayerManagerTest, ADynamicRowCoversItsRangeOrEverythingAbove) {
    LoadTables({{"dynamic", R"(
        type              subtype  minValue  maxValue  useMax
        MentorTeachData   1        1         10        0
        MentorTeachData   2        11        20        0
        SkillUpgradeData  1        1         10        1
    )"}});

    // 15 lies in 11 to 20, hence subtype 2, while 21 is past the last range and finds no row. The
    // skill row ends at 10 but has useMax set, so 15 still falls to it.
    EXPECT_EQ(manager.GetDynamicData(DynamicDataType::MentorTeachData, 15)->subtype, 2);
    EXPECT_EQ(manager.GetDynamicData(DynamicDataType::MentorTeachData, 21), nullptr);
    EXPECT_EQ(manager.GetDynamicData(DynamicDataType::SkillUpgradeData, 15)->subtype, 1);

    // Tables that load anew replace the rows that were grouped.
    LoadTables({{"dynamic", "type  subtype  minValue  maxValue\nMentorTeachData  3  11  30"}});
    // The new range 11 to 30 takes in 21, which had no row before. The skill row is gone with the
    // old table, so a grouping kept from the first load would show up in either check.
    EXPECT_EQ(manager.GetDynamicData(DynamicDataType::MentorTeachData, 21)->subtype, 3);
    EXPECT_EQ(manager.GetDynamicData(DynamicDataType::SkillUpgradeData, 15), nullptr);
}

TEST_F(PlayerManagerTest, ALookIsAnItemOrElseAConfigRow) {
    LoadTables(
        {{"item", "id  shape\n7  31"}, {"ui_config", "type  subtype  res\n200  7  32\n200  8  33\n200  9  Cloud"}});

    // Look 7 exists in both tables and the item's 31 wins over the row's 32. Look 8 has no item
    // and takes 33 from its row. Look 9 names a resource that is not a number, and 10 is in
    // neither table, so both give 0, as look 0 does.
    for (const auto& [look, model] : {std::pair{0, 0}, {7, 31}, {8, 33}, {9, 0}, {10, 0}}) {
        EXPECT_EQ(PlayerManager::GetShapeResName(UIConfigType::Mount, look), model) << look;
    }
    // A god weapon without a look falls back to 1001, though no loaded row mentions it; a mount
    // gives 0 in the same case.
    EXPECT_EQ(PlayerManager::GetShapeResName(UIConfigType::GodWeapon, 0), 1001);
}

TEST_F(PlayerManagerTest, ASpiritChildsPowerAddsUpItsSlots) {
    LoadTables({{"fight_power", "type  subtype  value\n1  HP  1"},
                {"item", "id  quality\n9  Blue"},
                {"monster", "id  attributes\n40  HP|1"},
                {"numerical", R"(
                    type           subtype  level  attributes
                    SoulBoyLevel   40       2      HP|20
                    SoulBoyYuLing  40       3001   HP|300
                    SoulBoyYuHun   2        5      HP|4000
                )"}});
    PlayerUnit& player = GiveMainPlayer();
    // Piece 3 at level 1 is looked up as level 3001 in the numerical table, that is 3 * 1000 + 1.
    player.UpdateYulingData(40, 3, 1);
    player.UpdateYuhunData(40, 0, ItemContainer::CreateTempItem(9), 5);
    // A slot with a level but no gem must add nothing; counted like slot 0, it would raise the
    // total by another 4000.
    player.UpdateYuhunData(40, 1, nullptr, 5);
    // The slots are already filled, but without a level of its own the child counts as 0.
    EXPECT_EQ(manager.ShenLingTongAllPower(40), 0);

    player.SetNumerical(SoulBoyLevel, 40, 2);
    // HP weighs 1, so power equals HP: 1 from the monster, 20 from level 2, 300 from the yuling
    // and 4000 from the gem. Each source has its own digit, so a wrong total shows which one is
    // missing.
    EXPECT_EQ(manager.ShenLingTongAllPower(40), 4321);
}

TEST_F(PlayerManagerTest, TheOrangePieceOnOfferIsTheFirstAffordableOneThatIsStronger) {
    LoadTables({{"fight_power", "type  subtype  value\n1  HP  1"},
                {"item", R"(
                    id      type   attributes  needNumerical
                    1       Equip  HP|150      -
                    10..19  Equip  HP|100      -
                    20..29  Equip  HP|200      #Level|30
                )"},
                {"exchange", "id  type\n10..29  OrangeEquip"}});
    const ItemPtr worn = ItemContainer::CreateTempItem(1);

    // Pieces 10 to 19 have 100 HP against the worn 150 and are passed over. Pieces 20 to 29 have
    // 200 but need level 30, so at 29 nothing is left and the answer is 0.
    GiveMainPlayer({.level = 29});
    EXPECT_EQ(manager.ShowPurpleChangeOrange(*worn), 0);
    GiveMainPlayer({.level = 30});
    // All ten stronger pieces qualify now; the lowest id is offered.
    EXPECT_EQ(manager.ShowPurpleChangeOrange(*worn), 20);
}

TEST_F(PlayerManagerTest, TheSampleShopOffersEachWornPurplePieceAnOrangeOneForTheSameSlot) {
    LoadSampleTables();
    constexpr u16 kAmberEssence = 1005, kFirstAstralPurple = 14300;  // the veteran's set, of level 100
    GiveMainPlayer({.level = 120, .items = {{kAmberEssence, 200}}});
    for (u16 slot = 0; slot < ToNumber(EquipType::EquipMax); ++slot) {
        SCOPED_TRACE(slot);
        // Relies on the sample set's ids following each other in the order of EquipType, so that
        // the id offset is also the slot.
        const u16 offer = manager.ShowPurpleChangeOrange(*ItemContainer::CreateTempItem(kFirstAstralPurple + slot));
        // Has to be an ASSERT: an offer of 0 or an unknown id must end the test before the pointer
        // is used below.
        ASSERT_NE(DataConfigFactory::GetItem(offer), nullptr);
        EXPECT_EQ(ToNumber(DataConfigFactory::GetItem(offer)->subType), slot);
        EXPECT_EQ(DataConfigFactory::GetItem(offer)->quality, EquipQuality::Orange);
    }
}

TEST_F(PlayerManagerTest, ItemsAndCompanionsShareTheShowCoolDown) {
    LoadTables({{"language", "id  textCn\n827  Wait {0} s"}});
    UIManager::Inst().Init();

    manager.ShowItem(1, false);
    StepFor(4500);
    manager.ShowAssistUnit(20);
    // TakeSent counts messages of every type, so the one found is the item's and the companion's
    // request was held back altogether.
    EXPECT_THAT(link.TakeSent(), SizeIs(1));
    // Gives the notice time to appear before the shown ones are read.
    StepFor(200);
    EXPECT_THAT(ShownNotices(), testing::ElementsAre("Wait 1 s"));

    // Brings the time since the item was shown to 6.2 seconds, past the wait. The refused attempt
    // at 4.5 seconds did not start it again.
    StepFor(1500);
    manager.ShowAssistUnit(20);
    EXPECT_THAT(link.Take<C2SShowAssistUnitMsg>(), SizeIs(1));
}

TEST_F(PlayerManagerTest, AMentorSearchWaitsThreeMinutes) {
    LoadTables({{"language", "id  textCn\n174  Not so soon"}});
    UIManager::Inst().Init();

    manager.LookForMentor();
    // Half a second short of the 180,000 ms wait, so the next search must be refused.
    StepFor(179'500);
    manager.LookForMentor();
    EXPECT_THAT(link.Take<C2SLookForMentorMsg>(), SizeIs(1));
    StepFor(200);
    EXPECT_THAT(ShownNotices(), testing::ElementsAre("Not so soon"));

    // The first search is now 180.7 seconds old. The refused one is 1.2 seconds old, so this also
    // shows that a refusal does not renew the wait.
    StepFor(1000);
    manager.LookForMentor();
    EXPECT_THAT(link.Take<C2SLookForMentorMsg>(), SizeIs(1));
}

TEST_F(PlayerManagerTest, AnEscortEndsWithItsOutcomeOrItsTime) {
    GiveMainPlayer({.numericals = {{EscortsRelated, EscortsSubType::EndTime, LocalTime("2019-06-10 09:10")}}});
    EXPECT_TRUE(manager.IsEscorting());

    // An outcome ends the escort while its end time is still ahead, even when the outcome holds no
    // data.
    manager.SetEscortCompleteData({});
    EXPECT_FALSE(manager.IsEscorting());

    // Takes the outcome away again, so that the last check depends on the clock alone. Reaching
    // the end time is enough; it need not be passed.
    manager.ClearEscortCompleteData();
    StepTo("2019-06-10 09:10");
    EXPECT_FALSE(manager.IsEscorting());
}

}  // namespace
}  // namespace ombrix
