// Each dot that counts something, tried at the count that lights it and at one fewer.

#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/social/prompts/fate_prompts.h"
#include "game/social/prompts/saintess_prompts.h"
#include "game/social/prompts/sky_god_prompts.h"
#include "game/types/friend_data.h"
#include "support/game/prompt_fixture.h"

namespace ombrix {
namespace {

using D = DynTaskType;
using N = NumericalType;
using P = PromptType;
using PromptThresholdTest = PromptConditionTest;

// This id ties the lambdas below to the PetAptitudeLevel row of the first test, whose stage column
// of 5 is the top: a pet at 4 lights and one at 5 does not.
constexpr u16 kPet = 301;
// Both ids must have a row in kItems, since the roles hold them by number alone.
constexpr u16 kRedStone = 20, kFlyUpPiece = 30;
// The same 500 is written as dataValue in the XuanNvFeiShengEquip row, so the two have to change
// together.
constexpr u32 kMergeFee = 500;

const InlineTable kItems{"item", R"(
    id  type    subType  quality
    20  MingGe  1        Red
    30  Equip   130      Red
)"};

// Builds `count` separate entries of one item each, not one stack of `count`. The parentheses
// around the arguments matter: they pick the constructor that repeats an element.
std::vector<TestRole::Item> Pieces(u16 id, int count, ItemContainerType bag, u16 level = 0) {
    return std::vector<TestRole::Item>(count, {id, 1, bag, level});
}

// Runs each condition directly instead of through the prompt tree, so a failing row points at the
// count itself and not at a parent or a trigger.
TEST_F(PromptThresholdTest, FatePetsAndCompanionsLightAtTheirCountAndNotOneShort) {
    LoadTables({kItems,
                {"numerical", "type  subtype  level  stage  materials\nPetAptitudeLevel  301  1  5  -"},
                {"dynamic", "type  subtype  dataValue\nXuanNvFeiShengEquip  4  500"}});
    const auto rich = [](u64 money) { return std::vector<TestRole::Balance>{{MoneyType::Money, money}}; };
    // The pieces are given level 3 here, while Pieces() defaults to level 0; the dynamic row they
    // are tried against has subtype 4.
    const auto pieces = [](int count) { return Pieces(kFlyUpPiece, count, ItemContainerType::EquipBag, 3); };
    // `check` is a std::function so that conditions without an argument can stand beside PetZiZhi,
    // which needs its pet bound by a lambda.
    const struct {
        const char* what;
        std::function<bool()> check;
        TestRole role;
        bool isLit;
    } cases[] = {
        {"three red stones make a golden one",
         prompt::FateSynthesise,
         {.items = Pieces(kRedStone, 3, ItemContainerType::MingGeBag)},
         true},
        {"two do not", prompt::FateSynthesise, {.items = Pieces(kRedStone, 2, ItemContainerType::MingGeBag)}, false},
        {"aptitude one below its top",
         [] { return prompt::PetZiZhi(kPet); },
         {.numericals = {{N::PetAptitudeLevel, kPet, 4}}},
         true},
        {"aptitude at its top",
         [] { return prompt::PetZiZhi(kPet); },
         {.numericals = {{N::PetAptitudeLevel, kPet, 5}}},
         false},
        {"three fly-up pieces and more than the fee",
         prompt::FeiShengCompound,
         {.money = rich(kMergeFee + 1), .items = pieces(3)},
         true},
        {"two pieces", prompt::FeiShengCompound, {.money = rich(kMergeFee + 1), .items = pieces(2)}, false},
        {"exactly the fee", prompt::FeiShengCompound, {.money = rich(kMergeFee), .items = pieces(3)}, false},
    };
    for (const auto& [what, check, role, isLit] : cases) {
        // The role has to be in place before check() runs, because the conditions take no role and
        // read the main player. The fee is compared strictly: 501 coins light the dot and exactly
        // 500 do not.
        GiveMainPlayer(role);
        EXPECT_EQ(check(), isLit) << what;
    }
}

// Two separate rules meet at 10 experience. At 9 the fodder decides and the level is ignored, so
// level 1 with fodder lights and level 5 without it does not. At 10 the level decides and the
// fodder is ignored, so level 4 with fodder stays dark and level 5 without any lights.
TEST_F(PromptThresholdTest, ASacredBeastIsFedUntilItsExperienceIsFullAndThenRisesOnItsNeeds) {
    constexpr u16 kGod = 601, kFodder = 1001;
    // One row carries both rules: ShengShouExp|10 is the experience to fill, 1001|1 the fodder for
    // a feeding, and Level|5 the need for rising.
    LoadTables({{"item", "id  type  subType\n1001  Item  Normal"},
                {"monster", "id  type  level\n601  TianShen  3"},
                {"numerical", R"(
        type            subtype  level  needValue         materials  needNumerical
        ShengShouLevel  0        1      #ShengShouExp|10  1001|1     #Level|5
    )"}});
    // Varies experience, level and fodder independently, so that every row of the cases can hold
    // one thing that would light the dot under the other rule.
    const auto beast = [](u32 exp, u16 level, bool fed) {
        TestRole role{.level = level, .numericals = {{N::TianShenLevel, kGod, 1}, {N::ShengShouExp, kGod, exp}}};
        // One entry of fodder with its other fields left at their defaults, which is enough for
        // the 1001|1 that the row asks for.
        if (fed) role.items = {{kFodder}};
        return role;
    };
    const struct {
        const char* what;
        TestRole role;
        bool isLit;
    } cases[] = {
        {"one short of full, with fodder", beast(9, 1, true), true},
        {"one short of full, level enough but no fodder", beast(9, 5, false), false},
        {"full, with fodder but below the level", beast(10, 4, true), false},
        {"full, at the level", beast(10, 5, false), true},
    };
    for (const auto& [what, role, isLit] : cases) {
        GiveMainPlayer(role);
        EXPECT_EQ(prompt::SkyGodShengShou(kGod), isLit) << what;
    }
}

// The comparison is between two counters of the role: 3 passed and 2 swept leaves one floor, 3 and
// 3 leaves none.
TEST_F(PromptThresholdTest, FloorsAreLeftToSweepWhileFewerAreSweptThanPassed) {
    // No tables are given, because the two counters are all that this dot is tried on.
    LoadTables({});
    const auto floors = [](u32 passed, u32 swept) {
        return TestRole{.numericals = {{N::MiscNumerical, MiscType::XiangYaoChuMoPassCount, passed},
                                       {N::MiscNumerical, MiscType::XiangYaoChuMoCount, swept}}};
    };
    // A row of Check holds its name, the prompt asked for, whether it should be lit, and the role
    // to try it with.
    Check({
        {"one left", P::XiangYaoChuMoTab, true, floors(3, 2)},
        {"all swept", P::XiangYaoChuMoTab, false, floors(3, 3)},
    });
}

// Three unrelated dots share these tables. The guard needs 100, the amount in 1001|100, so 100
// experience lights it and 99 does not.
TEST_F(PromptThresholdTest, TheGuildsGuardTotemsAndATreasureBoxLightAtTheirCount) {
    LoadTables({{"item", "id  type  subType\n1001  Item  Normal"}, {"numerical", R"(
        type                subtype  level  materials
        TroopsRelated       6        1      1001|100
        TotemZhenLingLevel  1,2      1      -
    )"}});
    const auto guard = [](u32 exp) {
        return TestRole{.numericals = {{N::TroopsRelated, TroopsRelatedType::TroopsGuardExp, exp}}};
    };
    // Positions opened and filled, and totems fit for the formation.
    const auto formation = [](u32 opened, u32 filled, u32 fit) {
        // Subtype 0 of TotemZhenWeiCount carries the number of opened positions, while the filled
        // ones are written under subtypes from 100 up. With filled = 1 only subtype 100 is added.
        TestRole role{.numericals = {{N::TotemZhenWeiCount, 0, opened}}};
        for (u32 position = 0; position < filled; ++position)
            role.numericals.push_back({N::TotemZhenWeiCount, 100 + position, 1});
        // Both totems exist in every role and only their level differs, so an unfit totem is tried
        // as one that is a level short and not as one that is missing.
        for (u32 totem = 1; totem <= 2; ++totem) {
            // Level 31 is fit and 30 is not. formation(2, 1, 1) gives totem 1 level 31 and totem 2
            // level 30: one fit totem against one filled position leaves none to place, though a
            // position is free.
            role.numericals.push_back({N::TotemLevel, totem, totem <= fit ? 31u : 30u});
            role.numericals.push_back({N::TotemZhenLingLevel, totem, 1});
        }
        return role;
    };
    // The opening time is stored as a number made from local time. A box that opens exactly at
    // kStartTime counts as open, and one at 09:01 does not yet.
    const auto box = [](std::string_view opensAt) {
        return TestRole{.numericals = {{N::MiscNumerical, MiscType::XianShanBox, 1},
                                       {N::MiscNumerical, MiscType::XianShanBoxTime, LocalTime(opensAt)}}};
    };
    Check({
        {"the guard's experience is full", P::TroopsGroudTab, true, guard(100)},
        {"one short", P::TroopsGroudTab, false, guard(99)},
        {"a free position and a totem for it", P::TotemZhenLingTab, true, formation(2, 1, 2)},
        {"every opened position filled", P::TotemZhenLingTab, false, formation(1, 1, 2)},
        {"every fit totem placed", P::TotemZhenLingTab, false, formation(2, 1, 1)},
        {"a box that opens this minute", P::XianShanXunBaoTab, true, box(kStartTime)},
        {"a minute later", P::XianShanXunBaoTab, false, box("2019-06-10 09:01")},
    });
}

// Both limits come from the constant table and are exclusive. With PanTaoFreeCount 2 a count of 1
// lights and 2 does not; with MaxGetCount 3 a count of 2 lights and 3 does not.
TEST_F(PromptThresholdTest, EventsAndFriendsLightWhileTheirCountIsBelowItsLimit) {
    LoadTables({{"constant", "type  value\nPanTaoFreeCount  2\nMaxGetCount  3"}});
    const auto fan = std::make_shared<FriendData>();
    fan->id = 7;
    fan->type = FriendType::Fans;
    // The fan has a gift waiting in both FansTab rows, so the number of gifts already received is
    // what decides between them.
    fan->giveStatus = FriendGiveType::CanGet;
    FriendManager::Inst().RecverAddFriend(FriendType::Fans, fan);
    const auto misc = [](MiscType counter, u32 value) {
        return TestRole{.numericals = {{N::MiscNumerical, counter, value}}};
    };
    const auto received = [](u32 gifts) { return TestRole{.numericals = {{N::FriendCorrelation, 0, gifts}}}; };
    Check({
        {"the last free watering", P::Watering, true, misc(MiscType::PeentoTreasure, 1)},
        {"none left", P::Watering, false, misc(MiscType::PeentoTreasure, 2)},
        {"the last gift of the day", P::FansTab, true, received(2)},
        {"every gift taken", P::FansTab, false, received(3)},
    });
    // FriendManager is a singleton, so the fan would otherwise still be there for later tests.
    FriendManager::Inst().RecverDeleteFriend(FriendType::Fans, fan->id);
}

// The rows of MoneyTreeIncomes split the shakes into ranges: 0 to 2 have no price, 3 to 5 cost
// 20000. A count of 2 still falls in the first and a count of 3 in the second.
TEST_F(PromptThresholdTest, TheMoneyTreeShakesFreeUpToTheLastShakeOfItsFreeRange) {
    LoadTables({{"task", "id  type   subtype\n1   Daily  MoneyTree"},
                {"numerical", "type  subtype  level\nMiscNumerical  9  1..2"},
                {"dynamic", R"(
        type              subtype  minValue  maxValue  firstCapitals
        MoneyTreeIncomes  1        0         2         -
        MoneyTreeIncomes  2        3         5         $Money|20000
    )"}});
    // Shakes and income level are set apart because both must allow the dot. The table ends at
    // level 2, so tree(2, 2) stays dark although its shake would be free.
    const auto tree = [](u32 shakes, u32 level) {
        return TestRole{.numericals = {{N::MiscNumerical, MiscType::MoneyTreeDailyCount, shakes},
                                       {N::MiscNumerical, MiscType::MoneyTreeIncomeLevel, level}}};
    };
    Check({
        {"the last free shake", P::YaoQianShuTab, true, tree(2, 1)},
        {"the first paid one", P::YaoQianShuTab, false, tree(3, 1)},
        {"a free shake at the top income level", P::YaoQianShuTab, false, tree(2, 2)},
    });
}

TEST_F(PromptThresholdTest, AnExchangeLightsUntilItsLastTimeIsTaken) {
    LoadTables({});
    // The manager is shared by the process; starting from an empty one leaves the offer below as
    // the only exchange in it.
    DynTaskManager::Inst().Reset();
    // The offer costs 5 coins and can be taken 3 times, the two limits that the expectations step
    // over one at a time.
    DynTaskManager::Inst().UpdateDynTaskData(
        {{.type = D::PeachWarterExchange, .subtype = 1, .needCapitals = "$0|5", .maxCount = 3}});
    const DynTaskPtr offer = DynTaskManager::Inst().GetDynTask(D::PeachWarterExchange, 1);
    // An ASSERT, since the lines below dereference the offer.
    ASSERT_TRUE(offer);
    const TestRole rich{.money = {{MoneyType::Money, 5}}};
    // The count is changed through the pointer that the manager handed out, so the condition sees
    // it without another server update. Two of three taken leaves one.
    offer->task()->rewardCount = 2;
    EXPECT_TRUE(IsLitFor(rich, P::PeachExchange)) << "one exchange left";
    // The reward count is still 2 here, so the missing coin alone puts the dot out.
    EXPECT_FALSE(IsLitFor({.money = {{MoneyType::Money, 4}}}, P::PeachExchange)) << "one coin short";
    offer->task()->rewardCount = 3;
    EXPECT_FALSE(IsLitFor(rich, P::PeachExchange)) << "all taken";
    // Leaves no offer behind for the next test.
    DynTaskManager::Inst().Reset();
}

}  // namespace
}  // namespace ombrix
