/*
 * Checks what a single player unit holds and which requests it lets through to the server. The
 * fixture loads small tables of items, levels and skills; a test then builds a role from them,
 * calls the unit, and compares its state with the messages caught by the fake link. Refusals show
 * as an absent message, so the loops over cases take the messages after each call to keep one case
 * from counting in the next. The last tests cover how a body's shape is chosen and how a viewed
 * player is built from a record.
 */
#include "game/player/player_unit.h"

#include "game/player/display_player.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PlayerUnitTest : public EngineTest {
protected:
    // The rows are chosen for their edges. Wing levels 1 to 3 form stage 1 and 4 to 5 stage 2, the
    // two PetLevel rows have a subtype or stage above 255, and item 5001 has the number that the
    // robe's shape 5000 yields for a male.
    PlayerUnitTest() {
        LoadTables({{"item", R"(
                        id    name    type   subType  shape
                        1001  Sword   Equip  0        -
                        1003  Amulet  Equip  2        -
                        2001  Feather  Item  1        -
                        3001  Robe    Item   2        5000
                        5001  Pebble  Item   2        9000
                    )"},
                    {"numerical", R"(
                        type       subtype  level  stage  needNumerical  materials
                        WingLevel  0        1..3   1      #Level|10      2001|2
                        WingLevel  0        4..5   2      -              -
                        PetLevel   256      1      1      -              -
                        PetLevel   0        1      257    -              -
                    )"},
                    {"skill", R"(
                        id   skillType  needJob
                        101  Player     RenZu
                        102  Player     RenZu
                    )"},
                    {"dynamic", R"(
                        type              subtype
                        SkillUpgradeData  1..8
                    )"},
                    {"language", R"(
                        id  textCn
                        3   At the top
                        4   At your level
                    )"}});
    }

    FakeLink link;
};

TEST_F(PlayerUnitTest, OnlyClientSettingsReadBackBeforeTheServerAnswers) {
    PlayerUnit& player = GiveMainPlayer();

    // A client setting is stored at once as well as sent. The wing level is just sent, and the
    // unit goes without it until the server answers.
    player.UpdateNumerical(ClientSaveValues, ClientSaveType::HideWing, 1);
    player.UpdateNumerical(WingLevel, 0, 5);

    EXPECT_TRUE(player.IsSettingOn(ClientSaveType::HideWing));
    EXPECT_FALSE(player.ContainNumerical(WingLevel, 0));
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(),
                ElementsAre(FieldsAre(ClientSaveValues, 7, 1), FieldsAre(WingLevel, 0, 5)));
}

TEST_F(PlayerUnitTest, MoneyOfAnUnknownKindIsIgnored) {
    // An amount of 2 to the 40th would be cut to 0 by any 32-bit step on the way.
    PlayerUnit& player = GiveMainPlayer({.money = {{MoneyType::YuanZhen, 1ull << 40}}});

    // Max lies outside the known kinds. The update must not write past the amounts, and reading it
    // back gives 0.
    player.UpdateMoney(MoneyType::Max, 9);

    EXPECT_EQ(player.GetMoney(MoneyType::YuanZhen), 1ull << 40);
    EXPECT_EQ(player.GetMoney(MoneyType::Max), 0u);
}

TEST_F(PlayerUnitTest, AnUpgradeNeedsANextLevelItsConditionsAndItsMaterials) {
    const struct {
        const char* what;
        TestRole role;
        // The step to wing level 1 asks for role level 10 and two of item 2001; two cases miss one
        // of these by one. In the last case the wing is at 5 and the table has no level 6, so it
        // fails before conditions or materials could matter.
        bool sent;
    } cases[] = {
        {"all met", {.level = 10, .items = {{2001, 2}}}, true},
        {"too low", {.level = 9, .items = {{2001, 2}}}, false},
        {"too few", {.level = 10, .items = {{2001, 1}}}, false},
        {"at the top", {.level = 10, .numericals = {{WingLevel, 0, 5}}}, false},
    };
    for (const auto& [what, role, sent] : cases) {
        // The return value and the message have to agree: false means that nothing was sent.
        EXPECT_EQ(GiveMainPlayer(role).ExecNumericalOperator(WingLevel, 0, 0, false), sent) << what;
        EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(), SizeIs(sent ? 1 : 0)) << what;
    }
}

TEST_F(PlayerUnitTest, StagesListTheirLevelsOnceAndUnderKeysOfTheirOwn) {
    const PlayerUnit& player = GiveMainPlayer({.numericals = {{WingLevel, 0, 4}}});

    EXPECT_THAT(player.GetNumericalList(WingLevel, 0, 9), IsEmpty());
    // Asked twice on purpose: the first question about a stage without rows must not change the
    // answer to the second.
    EXPECT_THAT(player.GetNumericalList(WingLevel, 0, 9), IsEmpty());
    EXPECT_THAT(player.GetNumericalList(WingLevel, 0, 1), ElementsAre(1, 2, 3));
    // The role is at level 4, which belongs to stage 2, so that stage's levels are listed.
    // GetNumLevel gives the highest level in the table, 5, not the role's own, and 0 for a type
    // without rows.
    EXPECT_THAT(player.GetCurNumericalList(WingLevel, 0), ElementsAre(4, 5));
    EXPECT_EQ(player.GetNumLevel(WingLevel, 0), 5u);
    EXPECT_EQ(player.GetNumLevel(MountLevel, 0), 0u);

    // Guards the key under which lists are kept. Packed as subtype * 256 + stage, both subtype 1
    // with stage 1 and subtype 0 with stage 257 would give 257, and the empty question below would
    // get the other's row.
    EXPECT_THAT(player.GetNumericalList(PetLevel, 256, 1), ElementsAre(1));
    EXPECT_THAT(player.GetNumericalList(PetLevel, 0, 257), ElementsAre(1));
    EXPECT_THAT(player.GetNumericalList(PetLevel, 1, 1), IsEmpty());
    // This type has no rows, so anything listed would have leaked in from another type's key.
    EXPECT_THAT(player.GetNumericalList(PetAptitudeExp, 0, 1), IsEmpty());
}

TEST_F(PlayerUnitTest, EquipmentIsListedUnderSubtypeZero) {
    const PlayerUnit& player = GiveMainPlayer();

    // The amulet's row says subtype 2, yet it is listed under 0 with the sword, and asking for 2
    // finds nothing. Other item types keep the subtype of their row.
    EXPECT_THAT(player.GetAllItemDatas(ItemType::Equip, 0), ElementsAre(1001, 1003));
    EXPECT_THAT(player.GetAllItemDatas(ItemType::Equip, 2), IsEmpty());
    EXPECT_THAT(player.GetAllItemDatas(ItemType::Item, 2), ElementsAre(3001, 5001));
}

TEST_F(PlayerUnitTest, TheBagCheckCountsEquipmentOnly) {
    const PlayerUnit& player = GiveMainPlayer(
        {.numericals = {{BackpackGridCount, 0, 3}}, .items = {{1001, 1, ItemContainerType::EquipBag}, {2001, 5}}});

    // Of the 3 places one is taken by the sword; the five feathers do not count. Two more make 3
    // and fit, three more make 4 and do not.
    EXPECT_TRUE(player.CheckBag(2, false));
    EXPECT_FALSE(player.CheckBag(3, false));
    // In 32 bits 1 + 0xffffffff wraps to 0, which would look like a fit.
    EXPECT_FALSE(player.CheckBag(0xffffffff, false));
}

TEST_F(PlayerUnitTest, EquippingNothingEmptiesTheSlot) {
    PlayerUnit& player = GiveMainPlayer({.equips = {{EquipType::Weapon, 1001}}});
    ASSERT_TRUE(player.GetEquip(EquipType::Weapon));

    player.EquipItem(EquipType::Weapon, nullptr);

    // The slot's entry is gone from the map, not left behind with a null item, so code that walks
    // the equipment meets no empty entries.
    EXPECT_THAT(player.equips(), IsEmpty());
}

TEST_F(PlayerUnitTest, SkillUpgradesStopAtTheRolesLevelAndAtTheLastRow) {
    const struct {
        const char* what;
        u16 roleLevel;
        u16 skillLevel;
        // Request 0 stands for all skills at once. The skill table has rows 1 to 8, so level 8 has
        // no next row whatever the role's level is.
        u16 request;
        bool sent;
    } cases[] = {
        {"one", 5, 4, 102, true},
        {"at the role's level", 5, 5, 102, false},
        {"no next row", 20, 8, 102, false},
        {"not learned", 5, 4, 101, false},
        {"all", 5, 4, 0, true},
        {"all, none behind", 5, 5, 0, true},
        {"all, no next row", 20, 8, 0, false},
    };
    for (const auto& [what, roleLevel, skillLevel, request, sent] : cases) {
        // A single skill is stopped by the role's level, by a missing next row and by not being
        // learned. A request for all still goes out at the role's level, 5 against 5, and is held
        // back when no next row exists.
        GiveMainPlayer({.level = roleLevel, .skills = {{102, skillLevel}}}).UpgradeSkill(request);
        EXPECT_THAT(link.Take<C2SUpgradeSkillMsg>(), SizeIs(sent ? 1 : 0)) << what;
    }
}

TEST_F(PlayerUnitTest, MovingASkillSendsTheWholeOrder) {
    PlayerUnit& player = GiveMainPlayer();
    player.UpdateUseSkillList({5, 6, 7});

    // Moves the skill at the index one place forward. -1 and 3 are outside the list and 0 has
    // nothing before it, so these send nothing; index 2 swaps 7 with 6, and the one message
    // carries 5, 7, 6.
    for (const i32 index : {-1, 0, 3, 2}) player.SetSkillSequence(index);

    EXPECT_THAT(link.Take<C2SSetSkillSortMsg>(), ElementsAre(FieldsAre(ElementsAre(5, 7, 6))));
}

TEST_F(PlayerUnitTest, ASoulGemSlotKeepsTheHalfThatIsNotGiven) {
    PlayerUnit& player = GiveMainPlayer();
    const ItemPtr gem = ItemContainer::CreateTempItem(2001);

    // A null gem or a level of 0 means "not given". The first call sets level 3, the second adds
    // the gem without losing the 3, and the third gives neither and changes nothing.
    player.UpdateYuhunData(40, 2, nullptr, 3);
    player.UpdateYuhunData(40, 2, gem, 0);
    player.UpdateYuhunData(40, 2, nullptr, 0);

    EXPECT_THAT(player.GetYuhunData(40, 2), FieldsAre(40, 2, 3, gem));
}

TEST_F(PlayerUnitTest, TheLatestTwentyInvitationsAreKept) {
    PlayerUnit& player = GiveMainPlayer();
    // Ids 1 to 21 exceed the limit by one, so the oldest, 1, is dropped.
    for (u32 id = 1; id <= 21; ++id) player.AddRecruitNotifyData(std::make_shared<RecruitNotifyData>(id, "Sage", 60));
    // Adding the newest one again must not push the count above 20 either.
    player.AddRecruitNotifyData(player.recruitNotifylist().back());
    ASSERT_THAT(player.recruitNotifylist(), SizeIs(20));

    // The argument is a player's id, not a count: taking away 2 leaves 3 in front. An id of 0
    // empties the list.
    player.ClearRecruitNotifyList(2);
    EXPECT_EQ(player.recruitNotifylist().front()->playerID, 3u);
    player.ClearRecruitNotifyList(0);
    EXPECT_THAT(player.recruitNotifylist(), IsEmpty());
}

TEST_F(PlayerUnitTest, TheBodyComesFromTheFashionOrElseFromJobAndSex) {
    PlayerUnit& player = GiveMainPlayer({.job = JobType::XianZu, .sex = SexType::Male});
    EXPECT_EQ(player.GetActionPath(), "Characters/AnimClips/2001/");
    // The robe's shape is 5000 and a male body is one higher, hence 5001. Before a fashion was
    // set, the path came from job and sex.
    player.SetNumerical(ShowSkin, FashionLevel, 3001);
    EXPECT_EQ(player.fashionShape(), 5001u);

    // A model's number may be an item's too; asking twice must not take it for one.
    PlayerUnit other;
    other.SetSex(SexType::Male);
    other.SetFashionShape(3001);
    EXPECT_EQ(other.fashionShape(), 5001u);
    // 5001 is also the pebble, whose shape is 9000. Were the resolved shape looked up as an item
    // again, the second answer would lead there.
    EXPECT_EQ(other.fashionShape(), 5001u);
}

TEST_F(PlayerUnitTest, AViewedPlayerLeavesOutEquipmentThatIsUnknown) {
    StDisplayPlayer record;
    // 23 is the number of WingLevel, used here as a subtype of ShowSkin; the lookup below asks for
    // it by name.
    record.numericals = {{ShowSkin, 23, 77}};
    // Item 9999 is not in the table. Its slot has to be left out and not held as null, so one
    // piece remains. RecordOf turns the role into a record just to borrow its equipment list.
    record.equips = RecordOf({.equips = {{EquipType::Weapon, 1001}, {EquipType::Ring, 9999}}}).equips;

    const DisplayPlayer viewed(record);

    EXPECT_EQ(viewed.GetNumerical(ShowSkin, WingLevel), 77u);
    ASSERT_THAT(viewed.equips, SizeIs(1));
    // The piece is built from its item id alone and has serial number 0.
    EXPECT_EQ(viewed.equips.at(EquipType::Weapon)->sn(), 0u);
}

}  // namespace
}  // namespace ombrix
